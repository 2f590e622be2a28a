// A scene marker for a battle fought beside allies: when it starts it clears the enemy troop lists
// and puts the enemy army on defence. Its spawn call does nothing.
#pragma once

#include "engine/core/Component.h"

namespace game {

class AllySpawnPoint : public engine::Component {
 public:
  void Start() override;
  /// Does nothing; kept so that scenes and timed calls can name it.
  void SpawnUnit() {}

  static void Reflect(engine::Reflector<AllySpawnPoint>& r);
};

}  // namespace game
