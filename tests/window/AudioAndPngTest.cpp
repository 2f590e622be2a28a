// Mixing sources into a buffer at their relative volumes, the sound device on SDL's dummy driver,
// and the screenshot's PNG bytes.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaModule.h"
#include "engine/window/AudioMixer.h"
#include "engine/window/Png.h"

namespace {

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

class AudioMixTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine::RegisterEngineTypes(); }
  engine::AudioSource* Source(const char* name, float volume) {
    auto* o = world.CreateObject(name);
    auto* s = o->AddComponent<engine::AudioSource>();
    s->volume = volume;
    s->playOnAwake = false;
    return s;
  }
  std::vector<float> MixFrame() {
    std::vector<float> out;
    mixer.Mix(world, world.clock().deltaTime, out, 735);
    return out;
  }
  engine::World world{3};
  engine::AudioMixer mixer{44100};
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Make("Shot", 2);
};

TEST_F(AudioMixTest, TwoSourcesMixAtTheirRelativeVolumes) {
  auto* loud = Source("Loud", 1.f);
  auto* quiet = Source("Quiet", 0.25f);
  loud->PlayOneShot(clip);
  world.Step();
  const std::vector<float> alone = MixFrame();
  ASSERT_GT(Peak(alone), 0.05f);

  quiet->PlayOneShot(clip);
  loud->Stop();
  loud->PlayOneShot(clip);
  world.Step();
  const std::vector<float> both = MixFrame();
  // Same clip from the same start: the sum is 1.25 times the loud one, sample by sample.
  ASSERT_EQ(both.size(), alone.size());
  for (size_t i = 0; i < both.size(); i += 37) EXPECT_NEAR(both[i], alone[i] * 1.25f, 1e-4f) << i;
  EXPECT_EQ(both[0], both[1]) << "a flat source is the same on both channels";

  // The master volume scales everything; a muted or stopped source adds nothing.
  world.Module<engine::MediaModule>().masterVolume = 0.5f;
  loud->mute = true;
  quiet->Stop();
  quiet->PlayOneShot(clip);
  loud->Stop();
  loud->PlayOneShot(clip);
  world.Step();
  const std::vector<float> half = MixFrame();
  for (size_t i = 0; i < half.size(); i += 37) EXPECT_NEAR(half[i], alone[i] * 0.125f, 1e-4f) << i;
}

TEST_F(AudioMixTest, APausedWorldIsSilentAndTheDummyDeviceTakesTheMix) {
  auto* s = Source("Music", 1.f);
  s->PlayOneShot(clip);
  world.Step();
  world.clock().timeScale = 0;
  world.Step();
  EXPECT_EQ(Peak(MixFrame()), 0.f) << "no time passed for the sources";

  std::string error;
  auto out = engine::AudioOutput::Open(44100, error);
  ASSERT_TRUE(out) << error;
  EXPECT_EQ(out->driver(), "dummy");
  std::vector<float> tone(2 * 4410, 0.5f);
  out->Queue(tone);
  EXPECT_GT(out->queuedSeconds(), 0.f);
}

TEST(PngTest, TheFileHoldsTheImageRowsFromTheTop) {
  engine::Image8 img;
  img.width = 3;
  img.height = 2;
  for (int i = 0; i < 6; ++i) img.rgba.insert(img.rgba.end(), {uint8_t(i * 40), 7, 9, 255});
  const std::vector<uint8_t> png = engine::EncodePng(img);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8), (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  EXPECT_EQ(png[19], 3);  // width, low byte
  EXPECT_EQ(png[23], 2);  // height
  // The IDAT chunk unpacks to a filter byte and the pixels of each row.
  const size_t idat = 33;
  const uint32_t len = (uint32_t(png[idat]) << 24) | (png[idat + 1] << 16) | (png[idat + 2] << 8) | png[idat + 3];
  ASSERT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
  std::vector<uint8_t> raw(2 * (1 + 12));
  uLongf rawLen = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawLen, png.data() + idat + 8, len), Z_OK);
  ASSERT_EQ(rawLen, raw.size());
  EXPECT_EQ(raw[0], 0);
  EXPECT_EQ(raw[1], 0);
  EXPECT_EQ(raw[13], 0);
  EXPECT_EQ(raw[14], 120);  // first pixel of the second row
  EXPECT_TRUE(engine::EncodePng(engine::Image8{}).empty());
}

}  // namespace
