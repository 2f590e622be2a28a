// A spinning blade weapon: it turns, whirs, splatters and bleeds the target while its unit attacks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/AudioSource.h"
#include "game/units/SoldierCore.h"

namespace game {

class SpikesRotateOnAttack : public engine::Component {
 public:
  using Action = void (SpikesRotateOnAttack::*)();

  engine::Vector3 _direction{0};  ///< degrees per second about the object's own axes
  engine::Ref<SoldierCore> _character;
  engine::Ref<engine::AudioSource> _audioSource;  ///< optional; without it no splats
  float _maxVolme = 1;

  Action currentAction = nullptr;
  float splatInterval = 1;  ///< seconds at full volume to the next splat
  float splatTimer = 0;

  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<SpikesRotateOnAttack>& r);

 private:
  void StartActionIdle();
  void ActionIdle();
  void StartActionRotate();
  void ActionRotate();
  bool UnitAttacking() const;
  void Splat();
};

}  // namespace game
