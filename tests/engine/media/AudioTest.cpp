// Audio: sources stop after length/pitch of scaled time, one-shots, play on awake, the record of
// what was played, the listener's master volume and pause, and sound files.
#include <gtest/gtest.h>
#include "engine/core/JsonCodec.h"

#include "engine/EngineTypes.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaModule.h"
#include "engine/media/ParticleSystem.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Plays sounds through AudioSource components in a test world and checks two results: the state of
// the source as the world steps, and the AudioRecord in the media module, which gains an entry for
// each sound started. Clips are just a name and a length registered with Resources, and sources
// find them by path. Time passes in sources only through Step, so a test sets fields, plays, steps
// and then reads. The last test needs no world and checks how a sound file's JSON is loaded.
testing_support::TypesRegistration reg{engine::RegisterMediaTypes};

class AudioTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // The numbers are lengths in seconds: one for the shot, half for the boom. The expected times
    // in the tests follow from them.
    Resources::Add("Test/Shot", AudioClip::Make("Shot", 1));
    Resources::Add("Test/Boom", AudioClip::Make("Boom", 0.5f));
  }
  AudioSource* Source(const std::string& name, Vector3 at = Vector3(0)) {
    GameObject* go = w().CreateObject(name);
    go->transform().SetPosition(at);
    auto* s = go->AddComponent<AudioSource>();
    // Turned off so that the record holds nothing but what a test plays itself.
    s->playOnAwake = false;
    s->clip = AssetRef<AudioClip>("Test/Shot");
    return s;
  }
  AudioRecord& record() { return w().Module<MediaModule>().record(); }
};

struct StopCase {
  const char* name;
  bool oneShot;
  bool loop;
  float pitch;
  float timeScale;
  float seconds;  // unscaled, in frames of 0.25 s
  bool playing;
  float time;     // of the clip (ignored for one-shots)
};

// GoogleTest finds this by overload and prints the case's name in failure messages instead of the
// bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class AudioStops : public AudioTest, public ::testing::WithParamInterface<StopCase> {};

// Clip time is the seconds stepped times the time scale times the pitch. With pitch 2, 1.25 s
// covers 2.5 s of a 1 s clip, so a looping source has wrapped twice and stands at 0.5. Without
// looping, reaching the length exactly already stops the source, and its time returns to 0. At
// time scale 0 it stays playing at 0 however long the world steps.
TEST_P(AudioStops, AfterLengthOverPitchOfScaledTime) {
  const StopCase& c = GetParam();
  AudioSource* s = Source("Gun");
  s->pitch = c.pitch;
  s->loop = c.loop;
  w().clock().timeScale = c.timeScale;
  if (c.oneShot) {
    s->PlayOneShot(AssetRef<AudioClip>("Test/Shot"));
  } else {
    s->Play();
  }
  // The small margin keeps rounding from adding a step: 0.75 s gives exactly three steps of 0.25.
  for (float t = 0; t + 1e-4f < c.seconds; t += 0.25f) w().Step(0.25f);
  EXPECT_EQ(s->isPlaying(), c.playing);
  if (!c.oneShot) {
    EXPECT_FLOAT_EQ(s->time(), c.time);
  }
}

// The clip is 1 s long.
INSTANTIATE_TEST_SUITE_P(Table, AudioStops,
                         ::testing::Values(StopCase{"plays_through", false, false, 1, 1, 0.75f, true, 0.75f},
                                           StopCase{"stops_at_length", false, false, 1, 1, 1, false, 0},
                                           StopCase{"high_pitch_runs_fast", false, false, 2, 1, 0.25f, true, 0.5f},
                                           StopCase{"high_pitch_stops_early", false, false, 2, 1, 0.5f, false, 0},
                                           StopCase{"low_pitch_runs_long", false, false, 0.5f, 1, 1.75f, true, 0.875f},
                                           StopCase{"low_pitch_stops_late", false, false, 0.5f, 1, 2, false, 0},
                                           StopCase{"loop_wraps", false, true, 2, 1, 1.25f, true, 0.5f},
                                           StopCase{"paused_time", false, false, 1, 0, 5, true, 0},
                                           StopCase{"fast_time", false, false, 1, 1.5f, 0.5f, true, 0.75f},
                                           StopCase{"fast_time_stops", false, false, 1, 1.5f, 0.75f, false, 0},
                                           StopCase{"one_shot_sounds", true, false, 2, 1, 0.25f, true, 0},
                                           StopCase{"one_shot_ends", true, false, 2, 1, 0.5f, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AudioTest, RecordKeepsWhatWasPlayedInOrderWithItsFields) {
  AudioSource* gun = Source("Gun", {1, 2, 3});
  AudioSource* tank = Source("Tank", {-4, 0, 8});
  gun->volume = 0.8f;
  gun->pitch = 1.25f;
  // Muting does not keep a sound out of the record; the entry is made as usual and marked as
  // muted.
  tank->mute = true;
  // One step before the first play makes its entry read frame 1 and time 0.25 instead of zeros.
  // Two more steps bring the one-shots to frame 3.
  w().Step(0.25f);
  gun->Play();
  w().Step(0.25f);
  w().Step(0.25f);
  tank->PlayOneShot(AssetRef<AudioClip>("Test/Boom"), 0.5f);
  gun->PlayOneShot(AssetRef<AudioClip>("Test/Boom"));

  const auto& e = record().entries();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].clip, "Shot");
  EXPECT_EQ(e[0].source, "Gun");
  EXPECT_EQ(e[0].frame, 1);
  EXPECT_DOUBLE_EQ(e[0].time, 0.25);
  EXPECT_EQ(e[0].position, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(e[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(e[0].pitch, 1.25f);
  EXPECT_FALSE(e[0].oneShot);
  EXPECT_EQ(e[1].clip, "Boom");
  EXPECT_EQ(e[1].source, "Tank");
  EXPECT_EQ(e[1].frame, 3);
  EXPECT_EQ(e[1].position, Vector3(-4, 0, 8));
  EXPECT_FLOAT_EQ(e[1].volume, 0.5f);  // source volume × scale
  EXPECT_TRUE(e[1].oneShot);
  EXPECT_TRUE(e[1].muted);
  EXPECT_EQ(e[2].source, "Gun");
  // The gun's one-shot was given no scale, so it carries the source's full volume.
  EXPECT_FLOAT_EQ(e[2].volume, 0.8f);
}

TEST_F(AudioTest, RecordKeepsOnlyTheNewestUpToItsCap) {
  record().SetCapacity(3);
  AudioSource* gun = Source("Gun");
  for (int i = 0; i < 5; ++i) {
    // The volume serves as a tag for each play, 0.1 to 0.5. With room for three, the first two
    // entries are dropped and the oldest left is 0.3, while total still counts all five.
    gun->volume = 0.1f * float(i + 1);
    gun->PlayOneShot(AssetRef<AudioClip>("Test/Shot"));
  }
  ASSERT_EQ(record().entries().size(), 3u);
  EXPECT_EQ(record().total(), 5u);
  EXPECT_FLOAT_EQ(record().entries().front().volume, 0.3f);
  EXPECT_FLOAT_EQ(record().entries().back().volume, 0.5f);
  EXPECT_EQ(AudioRecord::kDefaultCapacity, 10000u);
}

TEST_F(AudioTest, PlayOnAwakePlaysOnceUnlessToldOtherwise) {
  auto add = [&](const char* name, bool playOnAwake) {
    auto* s = w().CreateObject(name)->AddComponent<AudioSource>();
    // This works because a source added by code does not start on being added but during the next
    // step, by when both fields are set.
    s->clip = AssetRef<AudioClip>("Test/Shot");  // after its enable, as code sets it
    s->playOnAwake = playOnAwake;
    return s;
  };
  AudioSource* autoPlay = add("Auto", true);
  AudioSource* off = add("Off", false);
  AudioSource* stopped = add("Stopped", true);
  stopped->Play();
  // An explicit Play and Stop before the first step uses up the automatic start, so the step must
  // not start this source again.
  stopped->Stop();
  w().Step(0.25f);
  EXPECT_TRUE(autoPlay->isPlaying());
  EXPECT_FALSE(off->isPlaying());
  EXPECT_FALSE(stopped->isPlaying());
  ASSERT_EQ(record().entries().size(), 2u);  // Stopped's own Play, then Auto's
  EXPECT_EQ(record().entries()[1].source, "Auto");

  autoPlay->SetEnabled(false);  // disabling stops; enabling plays again
  EXPECT_FALSE(autoPlay->isPlaying());
  autoPlay->SetEnabled(true);
  // No step is needed here: enabling the source again starts it at once and adds a third entry.
  EXPECT_TRUE(autoPlay->isPlaying());
  EXPECT_EQ(record().entries().size(), 3u);
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrWhileDisabled) {
  AudioSource* s = Source("Gun");
  s->clip = AssetRef<AudioClip>("Test/Missing");
  s->Play();
  // The second call checks that a missing clip is logged once, not on each attempt. The null
  // one-shot that follows must not add an entry either.
  s->Play();
  s->PlayOneShot(std::shared_ptr<const AudioClip>());
  AudioSource* off = Source("Off");
  off->SetEnabled(false);
  off->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(off->isPlaying());
  EXPECT_TRUE(record().entries().empty());
  EXPECT_EQ(log.Count("no sound at 'Test/Missing'"), 1);
  EXPECT_EQ(log.Count("'Off': the source is disabled"), 1);
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesAndVolumeBelongsToTheWorld) {
  AudioSource* s = Source("Gun");
  s->Play();
  AudioListener::SetPause(true);
  w().Step(0.25f);
  // The world stepped, but the listener's pause kept that time from the source. It is still at its
  // start and not stopped, so the next step takes it to 0.25.
  EXPECT_FLOAT_EQ(s->time(), 0.f);
  AudioListener::SetPause(false);
  w().Step(0.25f);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  s->Pause();  // a paused source sits out the walk; unpaused, its time runs on
  w().Step(0.25f);
  w().Step(0.25f);
  s->UnPause();
  w().Step(0.25f);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  s->Stop();
  w().Step(0.25f);
  // The boom lasts 0.5 s at the default pitch: still sounding after one step, over after the
  // second.
  s->PlayOneShot(AssetRef<AudioClip>("Test/Boom"));
  w().Step(0.25f);
  EXPECT_TRUE(s->isPlaying());
  w().Step(0.25f);
  EXPECT_FALSE(s->isPlaying());

  AudioListener::SetVolume(1.5f);
  // Volume is clamped, so 1.5 is stored as 1.
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
  AudioListener::SetVolume(0.25f);
  {
    // While this second world lives, the static listener calls refer to it, and it starts at full
    // volume. When it is destroyed at the end of the block, the calls return to the fixture's
    // world and its 0.25.
    World other(7);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
  }
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
}

TEST_F(AudioTest, SourcesAndEffectsLoadFromATemplate) {
  const Json j = Json::parse(R"({"name": "Cannon", "position": [5, 0, 0], "components": [
      {"type": "AudioSource", "clip": "Test/Boom", "volume": 0.5, "pitch": 2, "loop": false, "mute": false,
       "spatialBlend": 1},
      {"type": "ParticleSystem", "duration": 0.25, "loop": false, "startLifetime": 0.25,
       "startColor": [1, 0.5, 0, 1], "emissionEnabled": true}]})");
  Template t;
  std::string error;
  ASSERT_TRUE(ParseObjectDesc(j, t.root, "templates/Cannon.json", "", "", error)) << error;
  // Parsing and validation both have to succeed before the template is instantiated; each
  // assertion ends the test if its step fails.
  ASSERT_TRUE(ValidateTree({&t.root}, {""}, "templates/Cannon.json", error)) << error;
  GameObject* cannon = Instantiate(t, Vector3(5, 0, 0), math::Identity());
  // The entry is there without any step, unlike for sources added by code, whose automatic start
  // waits for one.
  ASSERT_EQ(record().entries().size(), 1u);  // played on awake, with the template's fields
  EXPECT_EQ(record().entries()[0].clip, "Boom");
  EXPECT_EQ(record().entries()[0].position, Vector3(5, 0, 0));
  EXPECT_FLOAT_EQ(record().entries()[0].pitch, 2.f);
  auto* fx = cannon->GetComponent<ParticleSystem>();
  EXPECT_EQ(fx->startColor, Color(1, 0.5f, 0, 1));
  w().Step(0.25f);  // the source ends (0.5 s at pitch 2); the effect's duration passes
  EXPECT_FALSE(cannon->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(fx->isPlaying());
  // The effect stopped emitting at 0.25 s, but its last particles live another 0.25 s. It
  // therefore counts as alive until the next step.
  EXPECT_TRUE(fx->IsAlive());
  w().Step(0.25f);
  EXPECT_TRUE(fx->isStopped());
}

TEST(SoundFile, LoadsAndNamesErrors) {
  auto ok = LoadAudioClip("Weapons/Rifle", "sounds/Weapons/Rifle.json", Json::parse(R"({"length": 0.4})"));
  ASSERT_TRUE(ok.asset) << ok.error;
  const auto& clip = static_cast<const AudioClip&>(*ok.asset);
  // The clip's name is the last part of the resource path, since the JSON gives none; the first
  // bad case shows that a name does not replace the required length.
  EXPECT_EQ(clip.name, "Rifle");
  EXPECT_FLOAT_EQ(clip.length, 0.4f);

  // Each pair is a faulty file and the message expected for it. The loop puts the file's path in
  // front, so an error has to name both the file and the field.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"name": "Rifle"})", "length: missing"},
      {R"({"length": -1})", "length: must be > 0"},
      {R"({"length": "long"})", "length: expected a number"},
      {R"({"length": 1, "volume": 2})", "unknown field 'volume'"},
  };
  for (const auto& [json, error] : bad) {
    auto r = LoadAudioClip("Weapons/Rifle", "sounds/Weapons/Rifle.json", Json::parse(json));
    EXPECT_FALSE(r.asset) << json;
    EXPECT_NE(r.error.find(std::string("sounds/Weapons/Rifle.json: ") + error), std::string::npos) << r.error;
  }
}

}  // namespace
