// The sound triggers: enable-triggered shot, laser and attack sounds with their cooldowns, sounds at
// intervals, loops that follow a particle effect, and loops started on a random clip and position.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaModule.h"
#include "engine/media/ParticleSystem.h"
#include "game/GameTypes.h"
#include "game/battle/GameModel.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/PlayLazerRifleSound.h"
#include "game/presentation/PlayPlayAttackSoundGroup.h"
#include "game/presentation/PlayRifleSound.h"
#include "game/presentation/PlaySoundsAtInterval.h"
#include "game/presentation/SetRandomAudioAndOffset.h"
#include "game/presentation/SoundsWhenParticlesEmitting.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

testing_support::TypesRegistration reg{RegisterEngineTypes, RegisterGameTypes};

// The scene's real sound bank, so each trigger is heard through the groups the battle uses.
struct SoundTriggersTest : testing_support::GameTest {
  SoundTriggersTest() {
    auto scripted = std::make_unique<ScriptedRandom>();
    script = scripted.get();
    w().SetPresentationRandom(std::move(scripted));
    auto bank = Resources::Load<Template>("Game/GameSounds");
    Instantiate(*bank, Vector3(0), math::Identity());
    Frames(1);
  }
  ~SoundTriggersTest() override {
    Time::SetTimeScale(1);
  }
  /// Sounds played whose clip name starts with `prefix`.
  int Played(const std::string& prefix) {
    int n = 0;
    for (const auto& e : w().Module<MediaModule>().record().entries()) n += e.clip.rfind(prefix, 0) == 0;
    return n;
  }
  const AudioRecordEntry& Last() { return w().Module<MediaModule>().record().entries().back(); }
  /// Runs until `seconds` of scene time.
  void Until(float seconds) {
    while (Time::timeSinceLevelLoad() + 1e-4f < seconds) w().Step();
  }
  template <class T>
  T* Trigger(GameObject*& object) {
    object = w().CreateObject("Trigger");
    object->SetActive(false);
    return object->AddComponent<T>();
  }
  void Enable(GameObject* o) {
    o->SetActive(false);
    o->SetActive(true);
  }
  ScriptedRandom* script = nullptr;
};

TEST_F(SoundTriggersTest, ShotSoundWaitsForTheBattleAndASilentAttemptRestartsTheCooldown) {
  GameObject* o = nullptr;
  auto* shot = Trigger<PlayRifleSound>(o);
  shot->_weaponType = WeaponSoundType::SVD;
  struct Step {
    float at;
    bool battle;
    int heard;  // SVD sounds so far
  } steps[] = {{0.2f, true, 0},   // the first 0.3 s of a scene are silent
               {0.5f, false, 0},  // before play: silent, but the cooldown restarts
               {0.7f, true, 0},   // within 0.3 s of the silent attempt
               {0.9f, true, 1},   {1.0f, true, 1}, {1.25f, true, 2}};
  for (const Step& s : steps) {
    Until(s.at);
    GameModel::battleStarted = s.battle;
    Enable(o);
    EXPECT_EQ(Played("SVD"), s.heard) << s.at;
  }
}

TEST_F(SoundTriggersTest, LaserSoundPlaysOnceForThreeQuickEnablesWithoutWaitingForTheBattle) {
  GameObject* o = nullptr;
  Trigger<PlayLazerRifleSound>(o);
  Until(0.2f);
  Enable(o);
  EXPECT_EQ(Played("LazerRifle"), 0);
  Until(0.35f);
  for (float at : {0.35f, 0.45f, 0.6f}) {
    Until(at);
    Enable(o);
  }
  EXPECT_EQ(Played("LazerRifle"), 1);
  EXPECT_FALSE(GameModel::battleStarted);
}

TEST_F(SoundTriggersTest, AttackGroupSoundPitchAndCooldown) {
  GameObject* o = nullptr;
  auto* attack = Trigger<PlayPlayAttackSoundGroup>(o);
  attack->_soundsGroup = 2;
  Until(0.15f);
  Enable(o);
  EXPECT_EQ(Played("AttackHeavy"), 0) << "the first 0.2 s of a scene are silent";
  struct Case {
    float at, r, pitch;
  } cases[] = {{0.5f, 0, 0.8f}, {1.0f, 1, 0.92f}, {1.5f, 0.5f, 0.86f}};
  int heard = 0;
  for (const Case& c : cases) {
    Until(c.at);
    script->Real(c.r).Int(0);  // the pitch draw, then the bank's clip draw
    Enable(o);
    ASSERT_EQ(Played("AttackHeavy"), ++heard) << c.at;
    EXPECT_NEAR(Last().pitch, c.pitch, 1e-5f);
  }
}

// The first interval is a whole 1 to 3 s, the later ones 3 to 7 s: each end is drawn as the first or
// last place of its range.
TEST_F(SoundTriggersTest, IntervalSoundsComeAfterOneToThreeSecondsThenAsDrawn) {
  GameObject* early = w().CreateObject("EarlyAmbience");
  auto* first = early->AddComponent<PlaySoundsAtInterval>();
  script->Real(0);
  Frames(1);
  EXPECT_EQ(first->nextInterval, 1);
  w().DestroyImmediate(early);

  GameObject* o = w().CreateObject("Ambience");
  auto* interval = o->AddComponent<PlaySoundsAtInterval>();
  interval->_soundsGroup = 1;
  script->Real(1);  // the first interval: 3 s
  Frames(1);
  EXPECT_EQ(interval->nextInterval, 3);
  w().RunFor(2.97f);  // 2.987 s of game time with the start frame's
  EXPECT_EQ(Played("AttackRifle"), 0);
  script->Int(0).Real(1);  // the clip, then the next interval: 7 s
  w().RunFor(0.03f);
  EXPECT_EQ(Played("AttackRifle"), 1);
  EXPECT_FLOAT_EQ(Last().pitch, 1);
  EXPECT_FLOAT_EQ(interval->nextInterval, 7);
  Time::SetTimeScale(0);
  Frames(600);
  EXPECT_EQ(Played("AttackRifle"), 1) << "the timer follows game time";
  Time::SetTimeScale(1);
  script->Int(0).Real(0.375f);  // 4.5 s
  w().RunFor(6.9f);
  EXPECT_EQ(Played("AttackRifle"), 1);
  w().RunFor(0.15f);
  EXPECT_EQ(Played("AttackRifle"), 2);
  EXPECT_FLOAT_EQ(interval->nextInterval, 4.5f);
  script->Int(0).Real(0);  // 3 s
  w().RunFor(4.52f);
  EXPECT_EQ(Played("AttackRifle"), 3);
  EXPECT_FLOAT_EQ(interval->nextInterval, 3);
}

TEST_F(SoundTriggersTest, LoopFadesWithTheEffectsEmission) {
  GameObject* o = w().CreateObject("Fire");
  auto* particles = o->AddComponent<ParticleSystem>();
  particles->SetEmissionEnabled(false);
  auto* source = o->AddComponent<AudioSource>();
  source->volume = 1;
  auto* fade = o->AddComponent<SoundsWhenParticlesEmitting>();
  fade->_particleSystem = particles;
  fade->_audioSource = source;
  fade->_maxVolume = 0.5f;
  Frames(1);
  EXPECT_EQ(source->volume, 0);
  particles->SetEmissionEnabled(true);
  Frames(1);  // turns to the fade-in
  w().RunFor(0.45f);
  EXPECT_LT(source->volume, 0.5f);
  w().RunFor(0.07f);
  EXPECT_GE(source->volume, 0.5f);
  EXPECT_LE(source->volume, 0.5f + 1 / 60.f + 1e-5f) << "overshoots by one frame's step at most";
  particles->SetEmissionEnabled(false);
  w().RunFor(0.6f);
  EXPECT_EQ(source->volume, 0);
}

TEST_F(SoundTriggersTest, RandomClipStartsAtARandomPointBelowItsLength) {
  struct Case {
    int clip;
    float r;
    const char* name;
    float time;
  } cases[] = {{0, 0.5f, "TreeBreak1", -1}, {1, 1, "TreeBreak2", -1}, {1, 0, "TreeBreak2", 0}};
  for (const Case& c : cases) {
    GameObject* o = w().CreateObject("Loop");
    auto* source = o->AddComponent<AudioSource>();
    source->loop = true;
    source->pitch = 0;  // holds the position where it was put
    auto* random = o->AddComponent<SetRandomAudioAndOffset>();
    random->_audioClips = {AssetRef<AudioClip>("Game/TreeBreak1"), AssetRef<AudioClip>("Game/TreeBreak2")};
    random->_audioSource = source;
    script->Int(c.clip).Real(c.r);
    Frames(1);
    EXPECT_EQ(Last().clip, c.name);
    const float length = source->clip.Get()->length;
    EXPECT_LT(source->time(), length) << "a position at the clip's end is kept below it";
    EXPECT_NEAR(source->time(), c.time < 0 ? c.r * length : c.time, 1e-3f);
    w().DestroyImmediate(o);
  }
  // An empty list leaves the source alone.
  GameObject* o = w().CreateObject("Bare");
  auto* source = o->AddComponent<AudioSource>();
  source->playOnAwake = false;
  o->AddComponent<SetRandomAudioAndOffset>()->_audioSource = source;
  Frames(1);
  EXPECT_TRUE(source->clip.empty());
}

TEST_F(SoundTriggersTest, BattleTemplatesSoundThroughTheBank) {
  Until(0.5f);
  GameModel::battleStarted = true;
  struct Case {
    const char* path;
    const char* clip;
  } cases[] = {{"Projectiles/Bullet", "AK47"},
               {"Projectiles/MissileBase", "AttackHeavy"},
               {"Game/Explosion4L", "FireLoop"}};
  for (const Case& c : cases) {
    std::string error;
    auto t = Resources::TryLoad<Template>(c.path, error);
    ASSERT_TRUE(t) << error;
    Instantiate(*t, Vector3(0, 50, 0), math::Identity());
    Frames(2);
    EXPECT_EQ(Played(c.clip), 1) << c.path;
    w().RunFor(0.1f);  // past the bank's attack throttle
  }
}

}  // namespace
