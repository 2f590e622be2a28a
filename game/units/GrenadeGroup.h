// A template that carries several charges (a vehicle's burst streak) and sets their side at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/units/Grenade.h"

namespace game {

class GrenadeGroup : public engine::Component {
 public:
  std::vector<engine::Ref<Grenade>> _grenades;

  void SetisEnemy(bool isEnemy);

  static void Reflect(engine::Reflector<GrenadeGroup>& r);
};

}  // namespace game
