// A sniper shot's camera lift: rises for a moment, sinks back, then the component removes itself.
// Nothing reads the lift yet; a camera that should rise with the shot adds it each frame.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SniperRecoil : public engine::Component {
 public:
  using Action = void (SniperRecoil::*)();

  /// The lift shared by every recoil; each start resets it.
  static inline float AddedHeight = 0;

  Action currentAction = nullptr;
  float timer = 0;
  float strength = 1;
  float kickDuration = 0.1f;   ///< seconds
  float returnDuration = 0.6f; ///< seconds

  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<SniperRecoil>& r);

 private:
  void StartActionKick();
  void ActionKick();
  void StartActionReturn();
  void ActionReturn();
  void FinishRecoil();
  void ActionNone() {}
};

}  // namespace game
