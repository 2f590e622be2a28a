// The tank's own rules: shell burst, hulk or wreck; its row of rules is the core's default.
#include "game/vehicles/TankCharacter.h"

#include "engine/core/Random.h"

namespace game {

// Supplies the tank's hooks for treads, wheels, firing and death. The tread and wheel hooks do
// nothing when their component is not set. On death LeaveRemains draws between a damaged hulk and
// a wreck, and it reports remains in either case.
void TankCharacter::SetTreadScrolling(bool on) {
  if (TankAllScrollingUVs* uvs = _scrollingUVsAll.Get()) uvs->SetUVsActive(on);
}

void TankCharacter::SetWheelsSpinning(bool on) {
  if (TankRotatingWheels* wheels = _rotatingWheels.Get()) wheels->SetEnabled(on);
}

void TankCharacter::FireAt(engine::Transform& target) { BurstAt(_explosionGrenadePath, target); }

bool TankCharacter::LeaveRemains() {
  if (!_damagedStates.empty() && engine::Random::Value() > 0.5f) {
    // The upper bound is inclusive, hence the minus one: three states give an index from 0 to 2.
    const int i = engine::Random::Range(0, static_cast<int>(_damagedStates.size()) - 1);
    LeaveHulk(_damagedStates[static_cast<size_t>(i)], false);
    return true;
  }
  // DestroyedTemplate is the fallback; a non-empty _destroyedStates replaces it. The pointer
  // refers to members, so the template reference is not copied.
  const engine::AssetRef<engine::Template>* wreck = &DestroyedTemplate;
  if (!_destroyedStates.empty()) {
    const int i = engine::Random::Range(0, static_cast<int>(_destroyedStates.size()) - 1);
    wreck = &_destroyedStates[static_cast<size_t>(i)];
  }
  LeaveWreck(*wreck, kLargeExplosion, true);
  return true;
}

void TankCharacter::Reflect(engine::Reflector<TankCharacter>& r) {
  r.Field("_scrollingUVsAll", &TankCharacter::_scrollingUVsAll)
      .Field("_rotatingWheels", &TankCharacter::_rotatingWheels)
      .Field("_destroyedStates", &TankCharacter::_destroyedStates)
      .Field("_explosionGrenadePath", &TankCharacter::_explosionGrenadePath);
}

}  // namespace game
