// Random clip on the first idle source of the group's pool.
#include "game/presentation/SoundsGroup.h"

namespace game {

void SoundsGroup::Reflect(engine::Reflector<SoundsGroup>& r) {
  r.Method("PlayRandomSound", static_cast<void (SoundsGroup::*)()>(&SoundsGroup::PlayRandomSound));
}

engine::AudioSource* SoundsGroup::PlayOnIdleSource() { return nullptr; }

void SoundsGroup::PlayRandomSound() { PlayOnIdleSource(); }
void SoundsGroup::PlayRandomSound(float) { PlayOnIdleSource(); }
void SoundsGroup::PlayRandomSound(engine::Vector3) { PlayOnIdleSource(); }

}  // namespace game
