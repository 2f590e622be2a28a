// Pulsing water transparency.
#include "game/presentation/WaterFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

// Swings the alpha of the material up and down through stepAction, which Update calls each frame.
// The current alpha is read back from the material, not kept here, and each Start function sets
// the exact end value before it hands over to its step.
void WaterFade::Reflect(engine::Reflector<WaterFade>& r) {
  engine::StepNames<WaterFade>::Name("Idle", &WaterFade::Idle);
  engine::StepNames<WaterFade>::Name("FadeInStep", &WaterFade::FadeInStep);
  engine::StepNames<WaterFade>::Name("FadeOutStep", &WaterFade::FadeOutStep);
  r.Presentation("stepAction", &WaterFade::stepAction);
  r.Field("_material", &WaterFade::_material).Field("_speed", &WaterFade::_speed);
}

// The material is the shared asset itself, as loaded, so that all water pulses in step.
engine::Material* WaterFade::material() const {
  return const_cast<engine::Material*>(_material.Get().get());
}

void WaterFade::SetAlpha(float alpha) {
  // Writes white with the given alpha, so any tint the material had is replaced.
  if (engine::Material* m = material()) m->SetColor(engine::Color{1, 1, 1, alpha});
}

void WaterFade::Start() { StartFadeIn(); }
void WaterFade::Update() { (this->*stepAction)(); }

void WaterFade::StartFadeIn() {
  SetAlpha(0);
  stepAction = &WaterFade::FadeInStep;
}

void WaterFade::StartFadeOut() {
  SetAlpha(1);
  stepAction = &WaterFade::FadeOutStep;
}

void WaterFade::FadeInStep() {
  engine::Material* m = material();
  if (!m) return;
  const float alpha = m->color().a + engine::Time::deltaTime() * _speed;
  SetAlpha(alpha);
  // The overshoot is corrected within the same call: 0.98 plus a step of 0.05 gives 1.03, and
  // StartFadeOut sets it back to 1 before the frame ends.
  if (alpha > 1) StartFadeOut();
}

void WaterFade::FadeOutStep() {
  engine::Material* m = material();
  // Without a material neither step does anything, and the state stays as it is.
  if (!m) return;
  const float alpha = m->color().a - engine::Time::deltaTime() * _speed;
  SetAlpha(alpha);
  if (alpha < 0) StartFadeIn();
}

}  // namespace game
