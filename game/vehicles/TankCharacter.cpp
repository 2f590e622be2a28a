// The tank's own rules: shell burst, crush losses, off-mesh limit, hulk or wreck.
#include "game/vehicles/TankCharacter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/GameModel.h"
#include "game/battle/ResourceSpawner.h"
#include "game/units/Grenade.h"

namespace game {

namespace {
constexpr const char* kDeathExplosion = "Game/Explosion4L";
}  // namespace

void TankCharacter::OnOffMeshAtDriveStart() {
  offNavMeshTime += engine::Time::deltaTime();
  if (offNavMeshTime > kOffMeshLimit) DeathQuiet();
}

void TankCharacter::SetTreadScrolling(bool on) {
  if (TankAllScrollingUVs* uvs = _scrollingUVsAll.Get()) uvs->SetUVsActive(on);
}

void TankCharacter::SetWheelsSpinning(bool on) {
  if (TankRotatingWheels* wheels = _rotatingWheels.Get()) wheels->SetEnabled(on);
}

void TankCharacter::FireAt(engine::Transform& target) {
  // The burst at the target is the whole hit: no projectile flies.
  engine::GameObject* burst = ResourceSpawner::Spawn(_explosionGrenadePath, target.position());
  if (!burst) return;
  engine::Debug::Log("TANK SHELL: " + gameObject().name + " at " + target.gameObject().name);
  if (auto* g = burst->GetComponent<Grenade>()) {
    g->IsEnemy = IsEnemy();
    g->ExplodeL();
  }
}

void TankCharacter::CrushLosses(const BaseCharacter& other, float& otherLoss, float& ownLoss) const {
  (void)other;
  const int n = static_cast<int>(GameModel::PlayerTroops.size());
  otherLoss = n < GameModel::fewTroopsThreshold ? 150.f : 60.f;
  if (n < GameModel::veryFewTroopsThreshold) otherLoss *= 4.5f;
  ownLoss = n < GameModel::fewTroopsThreshold ? 10.f : 20.f;
  if (n < GameModel::veryFewTroopsThreshold) ownLoss *= 0.5f;
}

void TankCharacter::LeaveRemains() {
  if (!_damagedStates.empty() && engine::Random::Value() > 0.5f) {
    const int i = engine::Random::Range(0, static_cast<int>(_damagedStates.size()) - 1);
    engine::GameObject* hulk = CreateHere(_damagedStates[static_cast<size_t>(i)], "hulk");
    SpawnDeathExplosion(kDeathExplosion);
    if (!hulk) return;
    // The hulk fights on for the same side, so it takes the side before it starts.
    if (auto* unit = hulk->GetComponent<BaseCharacter>()) {
      if (IsEnemy()) unit->SetIsEnemy();
      if (IsAlly()) unit->SetIsAlly();
    }
    if (IsEnemy()) GameModel::RegisterEnemyTroop(&hulk->transform());
    else GameModel::RegisterDeployedUnit(&hulk->transform());
    engine::Debug::Log("TANK HULK: " + gameObject().name + " fights on as " + hulk->name);
    return;
  }
  const engine::AssetRef<engine::Template>* wreck = &DestroyedTemplate;
  if (!_destroyedStates.empty())
    wreck = &_destroyedStates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_destroyedStates.size()) - 1))];
  engine::GameObject* left = CreateHere(*wreck, "wreck");
  SpawnDeathExplosion(kDeathExplosion);
  if (left) engine::Debug::Log("TANK WRECK: " + gameObject().name + " left " + left->name);
}

void TankCharacter::Reflect(engine::Reflector<TankCharacter>& r) {
  r.Field("_scrollingUVsAll", &TankCharacter::_scrollingUVsAll)
      .Field("_rotatingWheels", &TankCharacter::_rotatingWheels)
      .Field("_damagedStates", &TankCharacter::_damagedStates)
      .Field("_destroyedStates", &TankCharacter::_destroyedStates)
      .Field("_explosionGrenadePath", &TankCharacter::_explosionGrenadePath)
      .Field("offNavMeshTime", &TankCharacter::offNavMeshTime);
}

}  // namespace game
