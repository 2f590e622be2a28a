// The sound bank's operations and throttles.
#include "game/presentation/GameSounds.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace game {

void GameSounds::Reflect(engine::Reflector<GameSounds>&) {}

void GameSounds::Start() { Instance = this; }

void GameSounds::PlayButtonSound() {}
void GameSounds::PlayRobotReadySound() {}
void GameSounds::PlayGoblinReadySound() {}
void GameSounds::PlayWizardReadySound() {}
void GameSounds::PlaySoldierReadySound(float) {}
void GameSounds::PlayCyberReadySound(float) {}
void GameSounds::BattleStartSound(float) {}
void GameSounds::PlayVictorySound() {}
void GameSounds::PlaySwordSounds(engine::Vector3) {}
void GameSounds::PlaySplatSounds(engine::Vector3) {}
void GameSounds::PlayAttackSound(int, float) {}
void GameSounds::PlayRifleSound(WeaponSoundType) {}
void GameSounds::PlayLazerRifleSound() {}
void GameSounds::PlayExplosion() {}
void GameSounds::PlayGrenadeBounce() {}
void GameSounds::PlayRocketLaunch() {}
void GameSounds::PlayDryFireSound() {}
void GameSounds::PlayReload() {}
void GameSounds::PlaySniperRifleSound() {}
void GameSounds::PlayTreeBreakSounds() {}
SoundsGroup* GameSounds::RifleGroup(WeaponSoundType) const { return nullptr; }
float GameSounds::RandomShotPitch() { return 0.7f + 0.5f * world().presentationRandom().Value(); }

}  // namespace game
