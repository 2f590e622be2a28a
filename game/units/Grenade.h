// An explosive charge: a thrown hand grenade or a shell burst at a vehicle's target. It burns a
// fuse (or goes off near the ground or when told), spawns its effect, plays a sound and damages
// the opposing side within 12 with the army-size balance.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class Grenade : public engine::Component {
 public:
  /// Units nearer than this are hit.
  static constexpr float kRadius = 12;
  /// The charge goes off at once below this height.
  static constexpr float kFloorHeight = 2.7f;
  /// Above this height the air effect is used.
  static constexpr float kAirHeight = 4.5f;

  std::string explosionPath = "Game/Explosion2";
  std::string explosionPathAir = "Game/Explosion2Air";
  std::string explosionPathL = "Game/Explosion3";
  bool IsEnemy = false;        ///< the thrower's side; set by every spawner
  float _timerMax = 1.3f;      ///< fuse, seconds
  float damageMultiplier = 1;  ///< scaled by the balance at the burst; used for tanks
  bool _playExplSound = true;  ///< explosion sound, or a rifle shot
  bool _extraTankDamage = false;  ///< carried by templates; no behaviour reads it

  float timer = 0;  ///< seconds the fuse has burned

  /// Goes off at the next frame with the large effect.
  void ExplodeL();
  /// Starts the fuse again.
  void Explode();
  bool exploded() const { return exploded_; }

  void Update() override;
  static void Reflect(engine::Reflector<Grenade>& r);

 private:
  void GoOff();
  bool exploded_ = false;
};

}  // namespace game
