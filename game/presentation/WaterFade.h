// Pulses the transparency of a shared water material between 0 and 1, a triangle wave of 2 / _speed s.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class WaterFade : public engine::Component {
 public:
  engine::AssetRef<engine::Material> _material;  ///< shared: every object using it pulses together
  float _speed = 1;                              ///< alpha per second

  void StartFadeIn();
  void StartFadeOut();
  void FadeInStep();
  void FadeOutStep();
  /// The material being faded, or null when the template gives none.
  engine::Material* material() const;

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<WaterFade>& r);

 private:
  void Idle() {}
  void SetAlpha(float alpha);
  void (WaterFade::*stepAction)() = &WaterFade::Idle;
};

}  // namespace game
