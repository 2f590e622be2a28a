// A magic missile of the castle battle: it picks the nearest unit of the opposing castle-battle
// list once, flies to a point above it, takes a few lives on arrival and disappears.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class EnergyBall : public engine::Component {
 public:
  static constexpr float kSpeed = 10;        ///< units per second
  static constexpr float kLifetime = 20;     ///< seconds before a ball that has not arrived fades
  static constexpr float kAimHeight = 2;     ///< above the target's position
  static constexpr float kArrival = 0.2f;    ///< this near to the aim point the ball strikes
  static constexpr int kMaxDamage = 6;       ///< lives taken: a whole number from 0 to this

  bool _isEnemy = false;  ///< the ball belongs to the enemy army
  float timer = 0;        ///< seconds since the ball started
  engine::Ref<engine::Transform> target;

  void SetIsEnemy() { _isEnemy = true; }
  void Start() override;
  void Update() override;
  /// Once at start: the nearest unit of the player's units (enemy ball) or the castle enemies.
  void FindTarget();

  static void Reflect(engine::Reflector<EnergyBall>& r);

 private:
  /// The trail is left to fade where it is; the ball goes.
  void Dissolve();
  bool gone_ = false;
};

}  // namespace game
