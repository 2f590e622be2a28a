// The blade: idle fades the whir out; rotating spins, fades it in and splats at full volume.
#include "game/units/SpikesRotateOnAttack.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/ResourceSpawner.h"
#include "game/presentation/GameSounds.h"

namespace game {

namespace {
// Drives a spinning blade with two steps that Update calls through a member function pointer. Each
// step checks whether the unit attacks and hands over to the other when that changes, while the
// volume of the audio source moves gradually across the switch. That volume also gates the splat
// timer, which advances only in frames that find the sound at its top, so a short attack can end
// without a splat.
constexpr float kFadePerSecond = 2;
}  // namespace

void SpikesRotateOnAttack::Start() { StartActionIdle(); }

void SpikesRotateOnAttack::Update() {
  if (currentAction) (this->*currentAction)();
}

bool SpikesRotateOnAttack::UnitAttacking() const {
  // A missing character, or one that is not acting, counts as not attacking, so the blade stops
  // and its sound fades.
  const SoldierCore* c = _character.Get();
  return c && c->Acting() && c->IsAttacking;
}

void SpikesRotateOnAttack::StartActionIdle() { currentAction = &SpikesRotateOnAttack::ActionIdle; }
void SpikesRotateOnAttack::StartActionRotate() { currentAction = &SpikesRotateOnAttack::ActionRotate; }

void SpikesRotateOnAttack::ActionIdle() {
  // The switch takes effect on the next Update; this frame still finishes its fade step.
  if (UnitAttacking()) StartActionRotate();
  if (engine::AudioSource* a = _audioSource.Get(); a && a->volume > 0)
    a->volume -= kFadePerSecond * engine::Time::deltaTime();
}

void SpikesRotateOnAttack::ActionRotate() {
  const float dt = engine::Time::deltaTime();
  transform().Rotate(_direction * dt);
  if (!UnitAttacking()) StartActionIdle();
  if (engine::AudioSource* a = _audioSource.Get()) {
    // From silence to a top volume of 1 takes half a second. With the starting interval of 1 s,
    // the first splat comes about 1.5 s into an attack.
    if (a->volume < _maxVolme) a->volume += kFadePerSecond * dt;
    else splatTimer += dt;
  }
  // Idling leaves the timer as it is, so full-volume time from several short attacks adds up to
  // one splat.
  if (splatTimer > splatInterval) Splat();
}

void SpikesRotateOnAttack::Splat() {
  // Each splat draws the wait for the next one: a draw of 0.5 gives 0.65 s.
  splatTimer = 0;
  // Only what is heard and seen: the presentation stream keeps the battle's draws untouched.
  splatInterval = 0.4f + 0.5f * world().presentationRandom().Value();
  const engine::Vector3 here = transform().position();
  if (GameSounds* s = GameSounds::Instance.Get()) s->PlaySplatSounds(here);
  const SoldierCore* c = _character.Get();
  engine::Transform* target = c ? c->currentTarget.Get() : nullptr;
  const auto* victim = target ? target->gameObject().GetComponent<SoldierCore>() : nullptr;
  // The victim picks the blood effect, but it appears at the blade. Without a target there is only
  // the sound.
  if (victim && !victim->BloodTemplate().empty())
    ResourceSpawner::Spawn(victim->BloodTemplate().path(), here, engine::math::Identity());
}

void SpikesRotateOnAttack::Reflect(engine::Reflector<SpikesRotateOnAttack>& r) {
  engine::StepNames<SpikesRotateOnAttack>::Name("ActionIdle", &SpikesRotateOnAttack::ActionIdle);
  engine::StepNames<SpikesRotateOnAttack>::Name("ActionRotate", &SpikesRotateOnAttack::ActionRotate);
  r.Live("currentAction", &SpikesRotateOnAttack::currentAction)
      .Live("splatInterval", &SpikesRotateOnAttack::splatInterval)
      .Live("splatTimer", &SpikesRotateOnAttack::splatTimer);
  r.Field("_direction", &SpikesRotateOnAttack::_direction)
      .Field("_character", &SpikesRotateOnAttack::_character)
      .Field("_audioSource", &SpikesRotateOnAttack::_audioSource)
      .Field("_maxVolme", &SpikesRotateOnAttack::_maxVolme);
}

}  // namespace game
