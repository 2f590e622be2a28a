// The scene's sound bank: units, weapons, buttons and the battle flow ask it for a sound, and it
// picks the source, the clip and the pitch, or drops the request when a like sound just played.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/presentation/SoundsGroup.h"
#include "game/presentation/WeaponSoundType.h"

namespace game {

class GameSounds : public engine::Component {
 public:
  /// The bank of the current scene; set when it starts, replaced by the next scene's bank.
  static inline engine::Ref<GameSounds> Instance;

  // Sources played with their own clip and settings.
  engine::Ref<engine::AudioSource> _buttonSound;
  engine::Ref<engine::AudioSource> _robotReadySound;
  engine::Ref<engine::AudioSource> _goblinReadySound;
  engine::Ref<engine::AudioSource> _wizardReadySound;

  engine::Ref<SoundsGroup> _soldierReadySound;
  engine::Ref<SoundsGroup> _cyberReadySound;
  engine::Ref<SoundsGroup> _winSounds;
  engine::Ref<SoundsGroup> _swordSounds;
  engine::Ref<SoundsGroup> _splatSounds;
  engine::Ref<SoundsGroup> _battleStartSound;
  engine::Ref<SoundsGroup> _lazerRifleounds;
  engine::Ref<SoundsGroup> _pistolASounds;
  engine::Ref<SoundsGroup> _pistolBSounds;
  engine::Ref<SoundsGroup> _AK47Sounds;
  engine::Ref<SoundsGroup> _AKSUSounds;
  engine::Ref<SoundsGroup> _M249Sounds;
  engine::Ref<SoundsGroup> _MAC10Sounds;
  engine::Ref<SoundsGroup> _MP5KSounds;
  engine::Ref<SoundsGroup> _ShotgunASounds;
  engine::Ref<SoundsGroup> _ShotgunBSounds;
  engine::Ref<SoundsGroup> _SVDSounds;
  engine::Ref<SoundsGroup> _M4Sounds;
  engine::Ref<SoundsGroup> _grenadeSounds;
  engine::Ref<SoundsGroup> _rocketLaunch;
  engine::Ref<SoundsGroup> _dryFire;
  engine::Ref<SoundsGroup> _reload;
  engine::Ref<SoundsGroup> _sniperRifle;
  engine::Ref<SoundsGroup> _treeBreakSounds;
  engine::Ref<SoundsGroup> _explosionSounds;
  /// Indexed by the attack sound group number on soldier templates; -1 there means none.
  std::vector<engine::Ref<SoundsGroup>> _attackSounds;

  float lastShotSoundTime = 0;      ///< scene seconds of the last attack (or rifle) sound
  float lastGrenadeBounceTime = 0;  ///< scene seconds of the last grenade bounce

  void PlayButtonSound();
  void PlayRobotReadySound();
  void PlayGoblinReadySound();
  void PlayWizardReadySound();
  void PlaySoldierReadySound(float pitch);
  void PlayCyberReadySound(float pitch);
  void BattleStartSound(float pitch);
  void PlayVictorySound();
  void PlaySwordSounds(engine::Vector3 position);
  void PlaySplatSounds(engine::Vector3 position);
  /// Dropped for group -1 and within 0.03 s of the last attack or rifle sound.
  void PlayAttackSound(int attackGroup, float pitch);
  /// Never dropped by the throttle, but moves its stamp; plays at a pitch in [0.7, 1.2].
  void PlayRifleSound(WeaponSoundType type);
  void PlayLazerRifleSound();
  void PlayExplosion();
  /// Dropped within 0.23 s of the last bounce.
  void PlayGrenadeBounce();
  void PlayRocketLaunch();
  void PlayDryFireSound();
  void PlayReload();
  void PlaySniperRifleSound();
  void PlayTreeBreakSounds();

  /// The group that plays a shot sound kind; null outside the kinds.
  SoundsGroup* RifleGroup(WeaponSoundType type) const;

  void Start() override;
  static void Reflect(engine::Reflector<GameSounds>& r);

 private:
  float RandomShotPitch();
};

}  // namespace game
