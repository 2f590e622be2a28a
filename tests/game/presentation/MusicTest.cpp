// The music: made once by the first holder, adopted by the next scene's holder after the battle's
// reload lets go of it, and faded by the battle events.
#include <gtest/gtest.h>
#include "engine/core/JsonCodec.h"

#include <memory>

#include "engine/EngineTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaModule.h"
#include "game/GameTypes.h"
#include "game/battle/GameModel.h"
#include "game/presentation/CreateMusic.h"
#include "game/presentation/GameMusic.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

// Loads whole scenes to check that one music object is made, handed on and faded. Two small scenes
// are built from JSON, one with a music holder and one without, and loading them runs the real
// holder. The tests then find the music by its name, count the starts of its clip in the media
// record, and follow its volume as battle events change the target. Time scale and resource cache
// are static, so the fixture resets them at the end.
testing_support::TypesRegistration reg{RegisterEngineTypes, RegisterGameTypes};

struct MusicTest : testing_support::GameTest {
  MusicTest() {
    AddScene("MusicScene", R"({"name": "Holder", "components": [{"type": "CreateMusic"}]})");
    AddScene("Quiet", R"({"name": "Nothing"})");
  }
  ~MusicTest() override {
    Time::SetTimeScale(1);
    Resources::ClearCache();
  }
  // Parses one root object and registers it as a scene of that name. A parse error returns before
  // the registration, so the scene is then missing when a test loads it.
  static void AddScene(const std::string& name, const std::string& root) {
    auto scene = std::make_shared<Scene>();
    scene->roots.emplace_back();
    std::string error;
    ASSERT_TRUE(ParseObjectDesc(Json::parse(root), scene->roots.back(), name, "", "", error)) << error;
    Resources::Add<Scene>(name, scene);
  }
  SceneManager& scenes() { return w().Module<SceneManager>(); }
  // Counts starts in the media record rather than sources now playing, so a restart of the same
  // source would show too.
  int MusicStarts() {
    int n = 0;
    for (const auto& e : w().Module<MediaModule>().record().entries()) n += e.clip == "BattleMusic";
    return n;
  }
  GameObject* Music() { return w().Find(CreateMusic::kMusicName); }
  AudioSource* Audio() { return Music() ? Music()->GetComponent<AudioSource>() : nullptr; }
};

TEST_F(MusicTest, FirstHolderMakesTheMusicUnderItself) {
  ASSERT_TRUE(scenes().LoadNow("MusicScene"));
  Frames(2);
  GameObject* music = Music();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(log.Contains("music == null = True"));
  EXPECT_EQ(&music->transform().parent()->gameObject(), w().Find("Holder"));
  EXPECT_EQ(music->transform().localPosition(), Vector3(0));
  ASSERT_NE(Audio(), nullptr);
  EXPECT_TRUE(Audio()->isPlaying());
  EXPECT_EQ(MusicStarts(), 1);
}

TEST_F(MusicTest, SurvivesTheBattleReloadWithoutRestartingAndNoOtherSceneChange) {
  ASSERT_TRUE(scenes().LoadNow("MusicScene"));
  Frames(2);
  Ref<GameObject> music = Music();
  Frames(60);
  const float playedFor = Audio()->time();
  // What the army battle's reload does before it loads the scene again.
  music->transform().SetParent(nullptr);
  SceneManager::LoadScene("MusicScene");
  Frames(2);
  ASSERT_TRUE(music.Get()) << "the detached music outlives its scene";
  EXPECT_TRUE(log.Contains("music == null = False"));
  EXPECT_EQ(&music->transform().parent()->gameObject(), w().Find("Holder"));
  EXPECT_EQ(MusicStarts(), 1) << "adopted, not restarted";
  EXPECT_GT(Audio()->time(), playedFor);
  // Any other scene change takes the music, still under its holder, with the scene.
  SceneManager::LoadScene("Quiet");
  Frames(1);
  EXPECT_FALSE(music.Get());
}

TEST_F(MusicTest, VictoryLowersTheVolumeAtHalfAUnitASecondAndTheNextBattleRaisesIt) {
  ASSERT_TRUE(scenes().LoadNow("MusicScene"));
  Frames(2);
  AudioSource* audio = Audio();
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->volume, 0.4f);
  GameModel::RaiseBattleWon();
  // A fade of 0.5 a second takes off 0.15 in this time: 0.4 goes down to 0.25.
  Frames(18);  // 0.3 s
  EXPECT_NEAR(audio->volume, 0.25f, 1e-4f);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(audio->volume, 0.25f, 1e-4f) << "the pause holds the fade";
  Time::SetTimeScale(1);
  // Half a second more could take off 0.25 and reach 0, so ending at 0.1 shows the clamp.
  Frames(30);
  EXPECT_FLOAT_EQ(audio->volume, 0.1f) << "stops at the target";
  GameModel::RaiseBattleSceneStarted();
  // The way back from 0.1 to 0.4 needs 0.6 s, so one second is enough to reach the target.
  Frames(60);
  EXPECT_FLOAT_EQ(audio->volume, 0.4f);

  // A disabled fader hears no events.
  auto* fader = Music()->GetComponent<GameMusic>();
  fader->SetEnabled(false);
  GameModel::RaiseBattleWon();
  // This is still the target set by the battle start, so the event did not reach the disabled
  // component.
  EXPECT_FLOAT_EQ(fader->targetVolume, 0.4f);
  fader->SetEnabled(true);
  GameModel::RaiseBattleWon();
  EXPECT_FLOAT_EQ(fader->targetVolume, 0.1f);
}

}  // namespace
