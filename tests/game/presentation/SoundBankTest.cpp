// The sound bank: pools, clip draws, pitches, throttles, the shot-kind table and its template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaModule.h"
#include "game/GameTypes.h"
#include "game/presentation/GameSounds.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

// Built before gtest runs a test, so the engine and game types are registered when the last test
// instantiates the bank's template.
testing_support::TypesRegistration reg{RegisterEngineTypes, RegisterGameTypes};

// Sets up a bank without groups and scripts the world's presentation random source, which the
// bank's clip and pitch draws come from. Tests add groups with MakeGroup, call the bank or a
// group, and read the outcome from the media module's record, where a dropped request leaves no
// entry. Time moves only through Frames, at 60 frames a second, and that ends clips and opens
// throttles.
struct SoundBankTest : testing_support::GameTest {
  SoundBankTest() {
    auto scripted = std::make_unique<ScriptedRandom>();
    script = scripted.get();
    w().SetPresentationRandom(std::move(scripted));
    bankObject = w().CreateObject("Bank");
    bank = bankObject->AddComponent<GameSounds>();
  }

  /// A group on its own object with `pool` sources, each on a child; clips "<name>0", "<name>1"...
  SoundsGroup* MakeGroup(const std::string& name, int clips, int pool, float length = 0.5f) {
    GameObject* o = w().CreateObject(name, &bankObject->transform());
    auto* g = o->AddComponent<SoundsGroup>();
    for (int i = 0; i < clips; ++i) {
      const std::string clipName = name + std::to_string(i);
      // The path carries a prefix but the clip's own name does not, and the record shows the name:
      // group "M4" plays clip "M40".
      Resources::Add<AudioClip>("BankTest/" + clipName, AudioClip::Make(clipName, length));
      g->_soundClips.emplace_back("BankTest/" + clipName);
    }
    for (int i = 0; i < pool; ++i) {
      GameObject* s = w().CreateObject(name + "Source" + std::to_string(i), &o->transform());
      auto* src = s->AddComponent<AudioSource>();
      // Otherwise a source could start on its own, taking a place in the pool and adding an entry
      // to the record.
      src->playOnAwake = false;
      g->_audioSource.emplace_back(src);
    }
    return g;
  }
  // The index is not checked, so it must be below the pool size given to MakeGroup.
  AudioSource* Source(SoundsGroup* g, int i) { return g->_audioSource[static_cast<size_t>(i)].Get(); }
  // Returns a reference to the live record, so it grows with later plays; back() needs at least
  // one entry.
  const std::deque<AudioRecordEntry>& played() { return w().Module<MediaModule>().record().entries(); }
  std::vector<std::string> PlayedSources() {
    std::vector<std::string> out;
    for (const auto& e : played()) out.push_back(e.source);
    return out;
  }

  ScriptedRandom* script = nullptr;
  GameObject* bankObject = nullptr;
  GameSounds* bank = nullptr;
};

TEST_F(SoundBankTest, FullPoolDropsRequestsAndAFinishedSourceIsUsedAgain) {
  SoundsGroup* g = MakeGroup("Shot", 1, 3);
  // Three sources take the first three requests and the fourth is dropped without cutting off a
  // playing clip.
  for (int i = 0; i < 4; ++i) g->PlayRandomSound();
  EXPECT_EQ(PlayedSources(), (std::vector<std::string>{"ShotSource0", "ShotSource1", "ShotSource2"}));
  Source(g, 2)->Stop();
  g->PlayRandomSound();
  g->PlayRandomSound();
  ASSERT_EQ(played().size(), 4u) << "the second request meets a full pool again";
  EXPECT_EQ(played().back().source, "ShotSource2") << "the last source of the list is used once idle";
  // 40 frames are 0.67 s, longer than the 0.5 s clips, so the whole pool is idle and the search
  // from the front finds source 0.
  Frames(40);  // clips of 0.5 s end
  g->PlayRandomSound();
  EXPECT_EQ(played().back().source, "ShotSource0");
}

TEST_F(SoundBankTest, ClipIsDrawnOncePerCallEvenWhenThePoolIsFull) {
  SoundsGroup* g = MakeGroup("Clip", 2, 1);
  // The middle draw belongs to the dropped request. If that call drew nothing, the last one would
  // get the second 1 and play Clip1 instead of Clip0.
  script->Int(1).Int(1).Int(0);
  g->PlayRandomSound();  // draws 1 and plays it
  g->PlayRandomSound();  // pool full, still uses up a draw
  Source(g, 0)->Stop();
  g->PlayRandomSound();
  ASSERT_EQ(played().size(), 2u);
  EXPECT_EQ(played()[0].clip, "Clip1");
  EXPECT_EQ(played()[1].clip, "Clip0");
  EXPECT_EQ(script->unscriptedDraws(), 0);
}

TEST_F(SoundBankTest, FormsSetPitchOrPlaceAndLeaveTheRestAlone) {
  SoundsGroup* g = MakeGroup("Form", 1, 1, 0.1f);
  AudioSource* s = Source(g, 0);
  s->transform().SetPosition({1, 1, 1});
  g->PlayRandomSound(1.4f);
  EXPECT_FLOAT_EQ(played().back().pitch, 1.4f);
  EXPECT_EQ(played().back().position, Vector3(1, 1, 1)) << "the pitched form does not move the source";
  // 10 frames are 0.17 s, enough for the 0.1 s clip to end and free the only source.
  Frames(10);
  g->PlayRandomSound(Vector3(5, 0, -2));
  EXPECT_EQ(played().back().position, Vector3(5, 0, -2));
  EXPECT_FLOAT_EQ(played().back().pitch, 1.4f) << "the positioned form keeps the last pitch";
  Frames(10);
  g->PlayRandomSound();
  EXPECT_FLOAT_EQ(played().back().pitch, 1.4f);
  EXPECT_EQ(played().back().position, Vector3(5, 0, -2));
  EXPECT_EQ(played().size(), 3u);
}

TEST_F(SoundBankTest, UnsetPoolEntriesAreSkippedOnlyByThePitchedForm) {
  SoundsGroup* g = MakeGroup("Hole", 1, 1);
  // The hole goes in front of the real source, so a form that stops at it never reaches a source
  // that could play.
  g->_audioSource.insert(g->_audioSource.begin(), Ref<AudioSource>());
  g->PlayRandomSound();
  g->PlayRandomSound(Vector3(0, 0, 0));
  EXPECT_TRUE(played().empty());
  // A float argument selects the pitched form, which steps over the hole and uses the source
  // behind it.
  g->PlayRandomSound(0.9f);
  ASSERT_EQ(played().size(), 1u);
  EXPECT_EQ(played()[0].source, "HoleSource0");
}

TEST_F(SoundBankTest, EmptyGroupsAndMissingMembersPlayNothing) {
  // Two idle sources but no clips, so the silence is due to the empty clip list and not to the
  // pool.
  SoundsGroup* empty = MakeGroup("Empty", 0, 2);
  empty->PlayRandomSound();
  empty->PlayRandomSound(1.f);
  bank->_attackSounds = {Ref<SoundsGroup>(empty)};
  // 0.083 s is past the silent first 0.03 s for attack sounds, so the throttle cannot be what
  // keeps the calls below quiet.
  Frames(5);
  bank->PlayAttackSound(0, 1);
  bank->PlayAttackSound(3, 1);   // beyond the list
  bank->PlayAttackSound(-1, 1);
  bank->PlayRifleSound(static_cast<WeaponSoundType>(12));
  bank->PlayRifleSound(static_cast<WeaponSoundType>(-1));
  bank->PlayButtonSound();  // unset single source
  bank->PlayExplosion();    // unset group
  EXPECT_TRUE(played().empty());
}

TEST_F(SoundBankTest, AttackSoundsAreThrottledAndRifleSoundsMoveTheStamp) {
  bank->_attackSounds = {Ref<SoundsGroup>(MakeGroup("Attack", 1, 4))};
  bank->_M4Sounds = MakeGroup("M4", 1, 4);
  // Counts by clip name because rifle sounds go into the same record.
  auto attacks = [&] {
    int n = 0;
    for (const auto& e : played()) n += e.clip == "Attack0";
    return n;
  };
  Frames(1);  // 0.017 s: within the first 0.03 s of the scene
  bank->PlayAttackSound(0, 1);
  EXPECT_EQ(attacks(), 0);
  Frames(1);  // 0.033 s
  // The refused call at 0.017 s must not have moved the stamp, or this one, just one frame later,
  // would be refused as well.
  bank->PlayAttackSound(0, 1.1f);
  bank->PlayAttackSound(0, 1.1f);
  EXPECT_EQ(attacks(), 1) << "two in one frame: the second is dropped";
  EXPECT_FLOAT_EQ(played().back().pitch, 1.1f);
  bank->PlayRifleSound(WeaponSoundType::M4);
  EXPECT_EQ(played().back().clip, "M40") << "a rifle sound right after an attack still plays";

  Frames(3);  // 0.083 s: the rifle refreshes the stamp...
  bank->PlayRifleSound(WeaponSoundType::M4);
  EXPECT_FLOAT_EQ(bank->lastShotSoundTime, Time::timeSinceLevelLoad());
  Frames(1);  // ...so an attack 0.017 s later is dropped
  // Dropped, and again without touching the stamp. The attack one frame later is therefore
  // measured from the rifle shot, 0.033 s, and plays.
  bank->PlayAttackSound(0, 1);
  EXPECT_EQ(attacks(), 1);
  Frames(1);  // 0.033 s after the refresh
  bank->PlayAttackSound(0, 1);
  EXPECT_EQ(attacks(), 2);
}

TEST_F(SoundBankTest, GrenadeBouncesAreThrottled) {
  // Four sources and a 0.05 s clip keep the pool from filling up, so a missing bounce can only
  // come from the throttle.
  bank->_grenadeSounds = MakeGroup("Bounce", 1, 4, 0.05f);
  auto bounces = [&] { return static_cast<int>(played().size()); };
  Frames(13);  // 0.217 s
  bank->PlayGrenadeBounce();
  EXPECT_EQ(bounces(), 0) << "the first 0.23 s of a scene are silent";
  Frames(1);  // 0.233 s
  bank->PlayGrenadeBounce();
  bank->PlayGrenadeBounce();
  EXPECT_EQ(bounces(), 1);
  // 13 frames after the last bounce are 0.217 s, still under 0.23 s; one more frame makes 0.233 s
  // and the next bounce plays.
  Frames(13);
  bank->PlayGrenadeBounce();
  EXPECT_EQ(bounces(), 1);
  Frames(1);
  bank->PlayGrenadeBounce();
  EXPECT_EQ(bounces(), 2);
}

TEST_F(SoundBankTest, EachShotKindPlaysItsOwnGroupAtAPitchFromTheDraw) {
  struct Row {
    WeaponSoundType type;
    // A pointer to member lets one loop fill and check the bank's fields, each paired with the
    // shot kind that should play it.
    Ref<SoundsGroup> GameSounds::*member;
  } rows[] = {
      {WeaponSoundType::PistolA, &GameSounds::_pistolASounds},   {WeaponSoundType::PistolB, &GameSounds::_pistolBSounds},
      {WeaponSoundType::AK47, &GameSounds::_AK47Sounds},         {WeaponSoundType::ASKU, &GameSounds::_AKSUSounds},
      {WeaponSoundType::M249, &GameSounds::_M249Sounds},         {WeaponSoundType::MAC10, &GameSounds::_MAC10Sounds},
      {WeaponSoundType::MP5K, &GameSounds::_MP5KSounds},         {WeaponSoundType::ShotgunA, &GameSounds::_ShotgunASounds},
      {WeaponSoundType::ShotgunB, &GameSounds::_ShotgunBSounds}, {WeaponSoundType::SVD, &GameSounds::_SVDSounds},
      {WeaponSoundType::M4, &GameSounds::_M4Sounds},             {WeaponSoundType::Explosion, &GameSounds::_explosionSounds},
  };
  for (const auto& row : rows) bank->*row.member = MakeGroup("Kind" + EnumToString(row.type), 1, 1);
  // Gives pitches of 0.7, 1.2 and 0.95 in turn, so both ends and the middle of the range are
  // covered.
  const float draws[] = {0.f, 1.f, 0.5f};
  for (size_t i = 0; i < std::size(rows); ++i) {
    const float r = draws[i % 3];
    script->Real(r).Int(0);  // the pitch is drawn before the clip
    bank->PlayRifleSound(rows[i].type);
    // No time passes between the shots, so a throttle on rifle sounds would show here as a missing
    // entry.
    ASSERT_EQ(played().size(), i + 1) << EnumToString(rows[i].type);
    EXPECT_EQ(played().back().clip, "Kind" + EnumToString(rows[i].type) + "0");
    EXPECT_NEAR(played().back().pitch, 0.7f + 0.5f * r, 1e-6f);
  }
  EXPECT_EQ(script->unscriptedDraws(), 0);
}

TEST_F(SoundBankTest, ExplosionAfterAnExplosionShotKeepsThatPitch) {
  bank->_explosionSounds = MakeGroup("Boom", 1, 1, 0.2f);
  // The shot draws its pitch, 0.7 + 0.5 * 0.4 = 0.9, and then its clip. The plain explosion draws
  // just a clip and plays at the pitch left on the shared source.
  script->Real(0.4f).Int(0).Int(0);
  bank->PlayRifleSound(WeaponSoundType::Explosion);
  // 20 frames are 0.33 s, so the 0.2 s clip has ended and the group's single source is free again.
  Frames(20);
  bank->PlayExplosion();
  ASSERT_EQ(played().size(), 2u);
  EXPECT_FLOAT_EQ(played()[0].pitch, 0.9f);
  EXPECT_FLOAT_EQ(played()[1].pitch, 0.9f);
}

TEST_F(SoundBankTest, LaserRifleIsPitchedButNeverThrottled) {
  bank->_lazerRifleounds = MakeGroup("Laser", 1, 3);
  // Each call draws a pitch and then a clip: a draw of 1 gives 1.2 and a draw of 0 gives 0.7. Both
  // calls fall at the same moment, so a throttle would drop the second.
  script->Real(1.f).Int(0).Real(0.f).Int(0);
  bank->PlayLazerRifleSound();
  bank->PlayLazerRifleSound();
  ASSERT_EQ(played().size(), 2u);
  EXPECT_FLOAT_EQ(played()[0].pitch, 1.2f);
  EXPECT_FLOAT_EQ(played()[1].pitch, 0.7f);
}

TEST_F(SoundBankTest, TheLatestBankToStartIsTheInstance) {
  EXPECT_FALSE(GameSounds::Instance) << "nothing until the bank starts";
  Frames(1);
  EXPECT_EQ(GameSounds::Instance.Get(), bank);
  // The first bank still exists; a later start is enough to take over the instance.
  auto* next = w().CreateObject("NextBank")->AddComponent<GameSounds>();
  Frames(1);
  EXPECT_EQ(GameSounds::Instance.Get(), next);
}

TEST_F(SoundBankTest, SharedBankTemplateHasEveryMemberAndPlays) {
  std::string error;
  auto t = Resources::TryLoad<Template>("Game/GameSounds", error);
  ASSERT_TRUE(t) << error;
  GameObject* o = Instantiate(*t, {0, 0, 0}, math::Identity());
  auto* b = o->GetComponent<GameSounds>();
  ASSERT_NE(b, nullptr);
  for (const auto* f : {&b->_buttonSound, &b->_robotReadySound, &b->_goblinReadySound, &b->_wizardReadySound})
    EXPECT_TRUE(*f);
  std::vector<SoundsGroup*> groups;
  // Goes through RifleGroup by number, so a shot kind without a group shows up as null in the loop
  // below.
  for (int k = 0; k < kWeaponSoundTypeCount; ++k) groups.push_back(b->RifleGroup(static_cast<WeaponSoundType>(k)));
  for (const auto* g : {&b->_soldierReadySound, &b->_cyberReadySound, &b->_winSounds, &b->_swordSounds,
                        &b->_splatSounds, &b->_battleStartSound, &b->_lazerRifleounds, &b->_grenadeSounds,
                        &b->_rocketLaunch, &b->_dryFire, &b->_reload, &b->_sniperRifle, &b->_treeBreakSounds})
    groups.push_back(g->Get());
  ASSERT_GE(b->_attackSounds.size(), 1u);
  for (const auto& g : b->_attackSounds) groups.push_back(g.Get());
  for (SoundsGroup* g : groups) {
    // An assertion rather than an expectation, because the next lines use the pointer.
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->_soundClips.empty()) << g->name();
    EXPECT_FALSE(g->_audioSource.empty()) << g->name();
    for (const auto& c : g->_soundClips) EXPECT_TRUE(c) << g->name() << " " << c.path();
    for (const auto& s : g->_audioSource) EXPECT_TRUE(s) << g->name();
  }
  // Lets the bank start and carries the scene to 0.05 s, past the first 0.03 s in which attack
  // sounds are dropped. The fixture's bank was created earlier, so this one starts last and
  // becomes the instance.
  Frames(3);
  EXPECT_EQ(GameSounds::Instance.Get(), b);
  b->PlayButtonSound();
  // The attack comes before the rifle on purpose: the rifle refreshes the shared stamp, and an
  // attack right after it would be dropped, leaving three entries instead of four.
  b->PlayAttackSound(0, 1);
  b->PlayRifleSound(WeaponSoundType::AK47);
  b->PlaySplatSounds({3, 0, 3});
  EXPECT_EQ(played().size(), 4u);
  EXPECT_FALSE(log.Contains("AudioSource")) << "every source plays its clip";
}

}  // namespace
