// Scene look: light and fog settings, the pulsing water material, and UI colours and images taken
// from the game model at start.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/GameModel.h"
#include "game/presentation/AmbientLightSettings.h"
#include "game/presentation/SetEnemyHouseGameImage.h"
#include "game/presentation/SetUIBGPanelColor.h"
#include "game/presentation/SetUIUnitSelectColor.h"
#include "game/presentation/WaterFade.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Supplies a tagged main camera for the light and fog tests. They never hand it to
// AmbientLightSettings, which reaches the camera by itself, so it has to exist before the frame in
// which that component starts.
struct SceneLookTest : testing_support::GameTest {
  Camera* MainCamera() {
    GameObject* o = w().CreateObject("Main Camera");
    o->tag = "MainCamera";
    return o->AddComponent<Camera>();
  }
};

TEST_F(SceneLookTest, DefaultsGiveLinearFogAndSolidBackground) {
  Camera* camera = MainCamera();
  // RenderSettings::Current() is shared state, so a known value goes in first; the check at the
  // end can then tell an untouched skybox from a cleared one.
  RenderSettings::Current().skybox = "OldSky";
  auto* look = w().CreateObject("Look")->AddComponent<AmbientLightSettings>();
  // Only these three fields are set. The linear mode, the distances 100 and 300 and the solid
  // background expected below are the component's defaults.
  look->useFog = true;
  look->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
  look->ambientIntensity = 0.7f;
  Frames(1);
  const RenderSettings& s = RenderSettings::Current();
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.fogMode, FogMode::Linear);
  EXPECT_FLOAT_EQ(s.fogStartDistance, 100);
  EXPECT_FLOAT_EQ(s.fogEndDistance, 300);
  EXPECT_FLOAT_EQ(s.ambientIntensity, 0.7f);
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
  // The extra parentheses keep the preprocessor from splitting the colour's braces at their commas
  // into several macro arguments.
  EXPECT_EQ(camera->backgroundColor, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(s.skybox, "OldSky");
  EXPECT_TRUE(log.Contains("  RenderSettings.fogMode  = Linear"));
}

TEST_F(SceneLookTest, SkyboxIsSetOnlyWithAMaterial) {
  Resources::Add<Material>("Test/NightSky", std::make_shared<Material>("NightSky"));
  struct Case {
    const char* material;
    const char* expected;
  } cases[] = {{"", "OldSky"}, {"Test/NightSky", "Test/NightSky"}};
  for (const Case& c : cases) {
    // Put back in each pass, so the result of one case cannot stand in for that of the next.
    RenderSettings::Current().skybox = "OldSky";
    Camera* camera = MainCamera();
    auto* look = w().CreateObject("Look")->AddComponent<AmbientLightSettings>();
    look->_backgroundType = CameraClearFlags::Skybox;
    look->_fogMode = FogMode::ExponentialSquared;
    look->_skyboxMaterial = AssetRef<Material>(c.material);
    Frames(1);
    // The setting holds the path under which the material was added, "Test/NightSky", not the
    // material's own name "NightSky".
    EXPECT_EQ(RenderSettings::Current().skybox, c.expected) << c.material;
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Skybox);
    EXPECT_TRUE(log.Contains("fogMode  = ExponentialSquared"));
    // Camera and component are both removed, so the next pass has a single main camera to find.
    w().DestroyImmediate(&camera->gameObject());
    w().DestroyImmediate(&look->gameObject());
  }
}

TEST_F(SceneLookTest, WaterPulsesBetweenClearAndOpaque) {
  // The test keeps its own pointer to the registered material and so sees the alpha that the
  // component writes to it.
  auto water = std::make_shared<Material>("Water");
  Resources::Add<Material>("Test/Water", water);
  auto* fade = w().CreateObject("Water")->AddComponent<WaterFade>();
  fade->_material = AssetRef<Material>("Test/Water");
  fade->_speed = 2;
  Frames(1);  // start makes it transparent white, and the first update fades in one step
  EXPECT_FLOAT_EQ(water->color().a, 2.f / 60);
  // Alpha climbs 2/60 a frame: past 1 on the 31st frame, then it turns at once to opaque.
  float peakAt = -1, troughAt = -1, maxAlpha = 0;
  // Frame 1 has already run. At 2/60 a frame the climb and the fall take about 30 frames each, so
  // 70 frames hold one full pulse.
  for (int f = 2; f <= 70; ++f) {
    w().Step();
    const Color c = water->color();
    ASSERT_FLOAT_EQ(c.r, 1);
    ASSERT_FLOAT_EQ(c.b, 1);
    maxAlpha = std::max(maxAlpha, c.a);
    if (peakAt < 0 && c.a >= 1) peakAt = f / 60.f;
    // The trough counts only once a peak was seen, and both times keep their first hit, with -1
    // meaning not reached yet.
    if (peakAt > 0 && troughAt < 0 && c.a <= 0) troughAt = f / 60.f;
  }
  // The tolerance of one and a half frames allows for rounding that moves the turn by a frame.
  EXPECT_NEAR(peakAt, 0.5f, 1.5f / 60);
  EXPECT_NEAR(troughAt - peakAt, 0.5f, 1.5f / 60);
  // Alpha is not cut off at 1: it may pass it by up to one step of 2/60 before the direction
  // changes.
  EXPECT_LE(maxAlpha, 1 + 2.f / 60 + 1e-4f);
}

TEST_F(SceneLookTest, UiColoursAreReadOnceAtStart) {
  // The model's colours have to be set before the frame below, because the components read them
  // when they start.
  GameModel::uiPanelColor = Color{1, 0, 0, 1};
  GameModel::unitSelectColor = Color{0, 0, 1, 1};
  GameObject* panel = w().CreateObject("Panel");
  auto* panelImage = panel->AddComponent<Image>();
  panel->AddComponent<SetUIBGPanelColor>();
  GameObject* select = w().CreateObject("Select");
  auto* selectImage = select->AddComponent<Image>();
  select->AddComponent<SetUIUnitSelectColor>();
  Frames(1);
  EXPECT_EQ(panelImage->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(selectImage->color, (Color{0, 0, 1, 1}));
  GameModel::uiPanelColor = Color{0, 1, 0, 1};
  Frames(2);
  EXPECT_EQ(panelImage->color, (Color{1, 0, 0, 1})) << "a panel that started keeps its colour";
  // Without an image the component has nothing to colour and stays quiet.
  w().CreateObject("Bare")->AddComponent<SetUIBGPanelColor>();
  Frames(1);
}

TEST_F(SceneLookTest, EnemyHouseShowsTheModelsImageOrKeepsItsOwn) {
  for (const char* modelSprite : {"", "HouseOrc"}) {
    GameModel::enemyHouseSprite = modelSprite;
    GameObject* house = w().CreateObject("House");
    auto* sprite = house->AddComponent<SpriteRenderer>();
    // The template's own sprite, which must survive when the model names none.
    sprite->sprite = "HouseTemplate";
    house->AddComponent<SetEnemyHouseGameImage>()->_spriteRenderer = sprite;
    Frames(1);
    // `*modelSprite` is the first character, which is zero for an empty C string; in that case the
    // house's own sprite is expected.
    EXPECT_EQ(sprite->sprite, *modelSprite ? modelSprite : "HouseTemplate");
  }
}

}  // namespace
