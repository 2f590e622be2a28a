// Placing one free player troop.
#include "game/battle/PlayerTroopPlacement.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "game/battle/GameModel.h"

namespace game {

// Turns a unit kind into a placed player troop: the kind gives a template path, the template is
// instantiated, and the new object is then named and registered with GameModel. This query uses
// the same path as the placement, so both agree on which kinds can be made.
bool PlayerTroopTemplateExists(UnitType kind) {
  return engine::Resources::Exists<engine::Template>(UnitTemplatePath(kind));
}

engine::GameObject* PlacePlayerTroop(UnitType kind, engine::Vector3 position, engine::Quaternion rotation,
                                     const std::string& nameSuffix) {
  const std::string path = UnitTemplatePath(kind);
  std::shared_ptr<const engine::Template> unitTemplate;
  if (engine::Resources::Exists<engine::Template>(path)) unitTemplate = engine::Resources::Load<engine::Template>(path);
  if (!unitTemplate) {
    engine::Debug::Log("PlayerTroopPlacement: no template '" + path + "', unit skipped");
    return nullptr;
  }
  engine::GameObject* unit = engine::Instantiate(*unitTemplate, position, rotation);
  if (!unit) return nullptr;
  // The number is the size of castleEnemyUnits at this moment, not a count of placed troops.
  unit->name = "PlayerUnit" + engine::EnumToString(kind) + std::to_string(GameModel::castleEnemyUnits.size()) + nameSuffix;
  GameModel::RegisterDeployedUnit(&unit->transform());
  return unit;
}

}  // namespace game
