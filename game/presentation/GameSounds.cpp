// The sound bank's operations and throttles.
#include "game/presentation/GameSounds.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/media/AudioSource.h"

namespace game {

namespace {

// Plays the game's sound effects, from single audio sources or from groups that pick one of their
// sounds at random. Callers reach it through Instance, which is set at start, or by method name
// from buttons and clip events. Most calls go straight to a small helper that skips an empty
// reference, so an unassigned sound is silent. Crowded sounds are thinned out by two time stamps,
// one shared by attack and rifle sounds and one for grenade bounces.
constexpr float kShotSoundGap = 0.03f;       // seconds between attack sounds
constexpr float kGrenadeBounceGap = 0.23f;   // seconds between grenade bounces

// Uses the source's own Play, unlike the helpers below, which leave the choice of sound to a
// SoundsGroup.
void PlaySource(const engine::Ref<engine::AudioSource>& ref) {
  if (engine::AudioSource* s = ref.Get()) s->Play();
}
void PlayPlain(const engine::Ref<SoundsGroup>& ref) {
  if (SoundsGroup* g = ref.Get()) g->PlayRandomSound();
}
void PlayPitched(const engine::Ref<SoundsGroup>& ref, float pitch) {
  if (SoundsGroup* g = ref.Get()) g->PlayRandomSound(pitch);
}
// Passes the position on to the group, for sounds that belong to a place in the scene such as
// sword hits.
void PlayAt(const engine::Ref<SoundsGroup>& ref, engine::Vector3 position) {
  if (SoundsGroup* g = ref.Get()) g->PlayRandomSound(position);
}

}  // namespace

// The method strings are the names that by-name callers look up, so renaming one here cuts off the
// buttons and clip events that use it, though the code still compiles.
void GameSounds::Reflect(engine::Reflector<GameSounds>& r) {
  r.Presentation("lastShotSoundTime", &GameSounds::lastShotSoundTime)
      .Presentation("lastGrenadeBounceTime", &GameSounds::lastGrenadeBounceTime);
  r.Field("_buttonSound", &GameSounds::_buttonSound)
      .Field("_robotReadySound", &GameSounds::_robotReadySound)
      .Field("_goblinReadySound", &GameSounds::_goblinReadySound)
      .Field("_wizardReadySound", &GameSounds::_wizardReadySound)
      .Field("_soldierReadySound", &GameSounds::_soldierReadySound)
      .Field("_cyberReadySound", &GameSounds::_cyberReadySound)
      .Field("_winSounds", &GameSounds::_winSounds)
      .Field("_swordSounds", &GameSounds::_swordSounds)
      .Field("_splatSounds", &GameSounds::_splatSounds)
      .Field("_battleStartSound", &GameSounds::_battleStartSound)
      .Field("_lazerRifleounds", &GameSounds::_lazerRifleounds)
      .Field("_pistolASounds", &GameSounds::_pistolASounds)
      .Field("_pistolBSounds", &GameSounds::_pistolBSounds)
      .Field("_AK47Sounds", &GameSounds::_AK47Sounds)
      .Field("_AKSUSounds", &GameSounds::_AKSUSounds)
      .Field("_M249Sounds", &GameSounds::_M249Sounds)
      .Field("_MAC10Sounds", &GameSounds::_MAC10Sounds)
      .Field("_MP5KSounds", &GameSounds::_MP5KSounds)
      .Field("_ShotgunASounds", &GameSounds::_ShotgunASounds)
      .Field("_ShotgunBSounds", &GameSounds::_ShotgunBSounds)
      .Field("_SVDSounds", &GameSounds::_SVDSounds)
      .Field("_M4Sounds", &GameSounds::_M4Sounds)
      .Field("_grenadeSounds", &GameSounds::_grenadeSounds)
      .Field("_rocketLaunch", &GameSounds::_rocketLaunch)
      .Field("_dryFire", &GameSounds::_dryFire)
      .Field("_reload", &GameSounds::_reload)
      .Field("_sniperRifle", &GameSounds::_sniperRifle)
      .Field("_treeBreakSounds", &GameSounds::_treeBreakSounds)
      .Field("_explosionSounds", &GameSounds::_explosionSounds)
      .Field("_attackSounds", &GameSounds::_attackSounds);
  // Buttons and clip events call these by name; the two-argument and positioned ones are code-only.
  r.Method("PlayButtonSound", &GameSounds::PlayButtonSound)
      .Method("PlayRobotReadySound", &GameSounds::PlayRobotReadySound)
      .Method("PlayGoblinReadySound", &GameSounds::PlayGoblinReadySound)
      .Method("PlayWizardReadySound", &GameSounds::PlayWizardReadySound)
      .Method("PlaySoldierReadySound", &GameSounds::PlaySoldierReadySound)
      .Method("PlayCyberReadySound", &GameSounds::PlayCyberReadySound)
      .Method("BattleStartSound", &GameSounds::BattleStartSound)
      .Method("PlayVictorySound", &GameSounds::PlayVictorySound)
      .Method("PlayRifleSound", &GameSounds::PlayRifleSound)
      .Method("PlayLazerRifleSound", &GameSounds::PlayLazerRifleSound)
      .Method("PlayExplosion", &GameSounds::PlayExplosion)
      .Method("PlayGrenadeBounce", &GameSounds::PlayGrenadeBounce)
      .Method("PlayRocketLaunch", &GameSounds::PlayRocketLaunch)
      .Method("PlayDryFireSound", &GameSounds::PlayDryFireSound)
      .Method("PlayReload", &GameSounds::PlayReload)
      .Method("PlaySniperRifleSound", &GameSounds::PlaySniperRifleSound)
      .Method("PlayTreeBreakSounds", &GameSounds::PlayTreeBreakSounds);
}

// Until this runs, code that goes through Instance does not reach this bank; if several start, the
// last one takes the place.
void GameSounds::Start() { Instance = this; }

void GameSounds::PlayButtonSound() { PlaySource(_buttonSound); }
void GameSounds::PlayRobotReadySound() { PlaySource(_robotReadySound); }
void GameSounds::PlayGoblinReadySound() { PlaySource(_goblinReadySound); }
void GameSounds::PlayWizardReadySound() { PlaySource(_wizardReadySound); }
void GameSounds::PlaySoldierReadySound(float pitch) { PlayPitched(_soldierReadySound, pitch); }
void GameSounds::PlayCyberReadySound(float pitch) { PlayPitched(_cyberReadySound, pitch); }
void GameSounds::BattleStartSound(float pitch) { PlayPitched(_battleStartSound, pitch); }
void GameSounds::PlayVictorySound() { PlayPlain(_winSounds); }
void GameSounds::PlaySwordSounds(engine::Vector3 position) { PlayAt(_swordSounds, position); }
void GameSounds::PlaySplatSounds(engine::Vector3 position) { PlayAt(_splatSounds, position); }

// Plays a sound from the group at index attackGroup, at most one per gap across all groups. After
// a sound at 2.00 s, a call at 2.02 s is dropped, not queued, and one at 2.04 s plays. The value
// -1 means no sound.
void GameSounds::PlayAttackSound(int attackGroup, float pitch) {
  if (attackGroup == -1) return;
  const float now = engine::Time::timeSinceLevelLoad();
  // A crowd firing at once would otherwise stack dozens of shots into one frame.
  if (!(now > lastShotSoundTime + kShotSoundGap)) return;
  // An index outside the list is ignored, so a group number with no entry is silent rather than an
  // out-of-range read.
  if (attackGroup < 0 || attackGroup >= static_cast<int>(_attackSounds.size())) return;
  SoundsGroup* group = _attackSounds[static_cast<size_t>(attackGroup)].Get();
  if (!group) return;
  group->PlayRandomSound(pitch);
  // Stamped only after a sound was really started, so a bad index or an empty slot does not use up
  // the gap for other attackers.
  lastShotSoundTime = now;
}

// Plays on every call, whatever the gap; the gap only decides whether the shared stamp moves. A
// rifle shot that moves it therefore holds back PlayAttackSound for the next 0.03 s.
void GameSounds::PlayRifleSound(WeaponSoundType type) {
  const float now = engine::Time::timeSinceLevelLoad();
  if (now > lastShotSoundTime + kShotSoundGap) lastShotSoundTime = now;
  // The stamp has already been handled by now, so a type without a group can move it while making
  // no sound.
  SoundsGroup* group = RifleGroup(type);
  if (!group) return;
  group->PlayRandomSound(RandomShotPitch());
}

// Leaves the shared stamp alone: laser shots are neither held back by other shots nor hold back
// attack sounds.
void GameSounds::PlayLazerRifleSound() {
  if (SoundsGroup* group = _lazerRifleounds.Get()) group->PlayRandomSound(RandomShotPitch());
}

void GameSounds::PlayExplosion() { PlayPlain(_explosionSounds); }

void GameSounds::PlayGrenadeBounce() {
  const float now = engine::Time::timeSinceLevelLoad();
  if (!(now > lastGrenadeBounceTime + kGrenadeBounceGap)) return;
  PlayPlain(_grenadeSounds);
  lastGrenadeBounceTime = now;
}

void GameSounds::PlayRocketLaunch() { PlayPlain(_rocketLaunch); }
void GameSounds::PlayDryFireSound() { PlayPlain(_dryFire); }
void GameSounds::PlayReload() { PlayPlain(_reload); }
void GameSounds::PlaySniperRifleSound() { PlayPlain(_sniperRifle); }
void GameSounds::PlayTreeBreakSounds() { PlayPlain(_treeBreakSounds); }

// Maps a weapon type to its group and may return null, which the caller must check. Explosion
// shares its group with PlayExplosion, but by this way it gets a random pitch.
SoundsGroup* GameSounds::RifleGroup(WeaponSoundType type) const {
  switch (type) {
    case WeaponSoundType::PistolA: return _pistolASounds.Get();
    case WeaponSoundType::PistolB: return _pistolBSounds.Get();
    case WeaponSoundType::AK47: return _AK47Sounds.Get();
    case WeaponSoundType::ASKU: return _AKSUSounds.Get();
    case WeaponSoundType::M249: return _M249Sounds.Get();
    case WeaponSoundType::MAC10: return _MAC10Sounds.Get();
    case WeaponSoundType::MP5K: return _MP5KSounds.Get();
    case WeaponSoundType::ShotgunA: return _ShotgunASounds.Get();
    case WeaponSoundType::ShotgunB: return _ShotgunBSounds.Get();
    case WeaponSoundType::SVD: return _SVDSounds.Get();
    case WeaponSoundType::M4: return _M4Sounds.Get();
    case WeaponSoundType::Explosion: return _explosionSounds.Get();
  }
  // Reached only by a value that matches no case, such as a number cast to the enum. A new weapon
  // type needs its own case above, or it ends here and stays silent.
  return nullptr;
}

// Spreads the pitch from 0.7 to 1.2 so that repeated shots do not sound alike; a draw of 0.5 gives
// 0.95. It draws from presentationRandom(), not from the random() that the scenery code uses.
float GameSounds::RandomShotPitch() { return 0.7f + 0.5f * world().presentationRandom().Value(); }

}  // namespace game
