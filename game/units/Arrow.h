// A flying projectile (arrow, bullet, missile): sticks in the unit it hits or bursts, leaves its
// trail behind, shows a hit effect and deals optional splash damage to the opposing side.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

class Arrow : public engine::Component {
 public:
  /// Seconds a projectile flies before it bursts on its own.
  static constexpr float kLifeSeconds = 10;
  /// A hit higher than this shows the air effect.
  static constexpr float kAirHitHeight = 4.5f;

  engine::Ref<engine::GameObject> arrowOwner;  ///< the shooter's object; touching it is ignored
  bool IsEnemy = false;                        ///< the shooter's side (true: the enemy army)
  bool _destroyOnEnemyCollision = false;       ///< on hitting a unit: burst (true) or stick (false)
  engine::AssetRef<engine::Template> _hitFx;
  engine::AssetRef<engine::Template> _hitFxInAir;
  engine::Ref<engine::GameObject> _detachableParticles;  ///< trail, left behind to fade
  bool _splashDamage = false;
  float _splashDamageRadius = 20;
  float _splashDamageAmount = 20;  ///< base of the splash to units that are not tanks
  float _baseDamage = 1;           ///< base of the splash to tanks, scaled by the army-size balance
  float _floorExplodeHeight = 2.7f;

  bool hitGround = false;  ///< a hit effect was created; later contacts only trigger road items
  float spawnTime = 0;     ///< level time at start

  /// The splash has been dealt; it is dealt at most once.
  bool splashDealt() const { return splashDealt_; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

  static void Reflect(engine::Reflector<Arrow>& r);

 private:
  void Burst();
  void DetachParticles();
  void SpawnHitEffect();
  void ApplySplashDamage();
  void PlayExplosion();

  bool splashDealt_ = false;
  bool burst_ = false;
};

}  // namespace game
