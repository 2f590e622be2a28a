// What the two free-troop spawners share: one player troop of a kind, made at a place, named and
// listed as a deployed unit.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/battle/UnitType.h"

namespace game {

/// Whether `kind` has a scene-object template to create it from.
bool PlayerTroopTemplateExists(UnitType kind);
/// Creates a unit of `kind` at `position` with `rotation`, names it "PlayerUnit" + kind + the
/// castle enemies' count + `nameSuffix`, and registers it as a deployed player unit. Null (nothing
/// changed) when the kind has no template.
engine::GameObject* PlacePlayerTroop(UnitType kind, engine::Vector3 position, engine::Quaternion rotation,
                                     const std::string& nameSuffix);

}  // namespace game
