// The settings menu: the first set stored from the engine and the sliders, every stored key
// applied again at the next start, the shadow keys, the development wipe switch, and the pause
// that opening the menu brings and closing it undoes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "game/battle/CamController.h"
#include "game/battle/Inertia.h"
#include "game/battle/Manager.h"
#include "game/campaign/Settings.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Starts the settings menu against chosen preferences and engine state, then compares the places a
// setting lives: Prefs, the engine or camera statics, and the menu's controls. At start the stored
// camera move speed decides the path: missing or zero makes the menu store a fresh set, any other
// value tested here makes it apply what is stored. Tests therefore seed Prefs and quality settings
// before Start, and destroy the old root and run a frame before starting another menu. The time
// scale is global, so the destructor returns it to 1.
struct SettingsTest : testing_support::GameTest {
  ~SettingsTest() override { Time::SetTimeScale(1); }
  /// The menu from the assets, started.
  Settings* Start() {
    std::string error;
    auto t = Resources::TryLoad<Template>("UI/SettingsMenu", error);
    EXPECT_TRUE(t) << error;
    // The failed expectation above does not stop the function, so a missing template has to return
    // here before it is dereferenced.
    if (!t) return nullptr;
    root = Instantiate(*t);
    Frames(1);
    // The pointer is good only until root is destroyed; each later Start replaces both.
    return root->GetComponent<Settings>();
  }
  // Needs root, so Start or a manual instantiation comes first. A wrong path fails the expectation
  // and returns null, which callers dereference directly.
  GameObject* Child(const char* path) const {
    Transform* t = root->transform().Find(path);
    EXPECT_TRUE(t) << path;
    return t ? &t->gameObject() : nullptr;
  }
  // Returns the shared settings by reference, so a write through it changes the engine state that
  // the menu reads.
  static QualitySettings& quality() { return QualitySettings::Current(); }

  GameObject* root = nullptr;
};

// A first start stores every key, from the engine where it says so and from the sliders for the
// rest; the next start puts each applied key back, whatever the engine and sliders hold by then.
TEST_F(SettingsTest, FirstStartStoresEveryKeyAndTheNextStartAppliesThemAgain) {
  // These must be in place before Start, because the first set is copied from the engine at that
  // moment.
  quality().SetQualityLevel(3);
  quality().antiAliasing = 4;
  quality().vSyncCount = 2;
  quality().masterTextureLimit = 1;
  quality().shadowCascades = 2;
  quality().blendWeights = BlendWeights::TwoBones;
  quality().anisotropicFiltering = AnisotropicFiltering::ForceEnable;
  quality().shadowProjection = ShadowProjection::CloseFit;
  Settings* s = Start();
  ASSERT_TRUE(s);

  struct IntKey { const char* key; int value; };
  // Enumerated settings are stored as numbers: TwoBones as 1, ForceEnable as 2 and CloseFit as 0.
  // The shadow distance comes from its slider instead, cut to a whole number, so 70.9 would be
  // stored as 70.
  for (const IntKey& k : {IntKey{"QualityLevel", 3}, {"AntiAliasing", 4}, {"Vsync", 2}, {"textureQuality", 1},
                          {"shadowCascades", 2}, {"blendWeights", 1}, {"anisotropicFiltering", 2},
                          {"shadowProjection", 0}, {"shadowDistance", static_cast<int>(std::trunc(s->shadowDistanceSlider->value()))}}) {
    EXPECT_TRUE(Prefs::HasKey(k.key)) << k.key;
    EXPECT_EQ(Prefs::GetInt(k.key), k.value) << k.key;
  }
  struct FloatKey { const char* key; const Ref<Slider>* slider; float* applied; };
  // The last column is null where no plain float can be compared: ambient light ends up in a
  // colour and the volume is read through a function.
  const FloatKey floats[] = {
      {"ambientLight", &s->brightnessSlider, nullptr},
      {"volume", &s->volumeSlider, nullptr},
      {"camMoveSpeed", &s->camMoveSpeedSlider, &CamController::movespeed},
      {"camZoomSpeed", &s->camZoomSpeedSlider, &CamController::zoomSpeed},
      {"camMouseSensitivity", &s->camMouseSensitivitySlider, &CamController::mouseSensitivity},
      {"camClampAngle", &s->camClampAngleSlider, &CamController::clampAngle},
  };
  for (const FloatKey& k : floats) {
    ASSERT_TRUE(k.slider->Get()) << k.key;
    // A first value above zero matters most for camMoveSpeed, since a stored zero would make the
    // next start write the whole set again.
    EXPECT_GT((*k.slider)->value(), 0.f) << k.key << ": the template's first value";
    EXPECT_FLOAT_EQ(Prefs::GetFloat(k.key), (*k.slider)->value()) << k.key;
    if (k.applied) {
      EXPECT_FLOAT_EQ(*k.applied, (*k.slider)->value()) << k.key << " reaches the camera";
    }
  }
  EXPECT_FALSE(Child("Menu")->activeSelf()) << "the menu is hidden at start";
  EXPECT_TRUE(Child("OpenButton")->activeSelf()) << "activated at start";

  // A later start in the same installation: other stored values, another engine state.
  w().Destroy(root);
  Frames(1);
  Prefs::SetFloat("ambientLight", 0.25f);
  Prefs::SetFloat("volume", 0.4f);
  Prefs::SetInt("shadowDistance", 90);
  // The four camera values differ from one another, so a key applied to the wrong field would show
  // up.
  Prefs::SetFloat("camMoveSpeed", 21);
  Prefs::SetFloat("camZoomSpeed", 22);
  Prefs::SetFloat("camMouseSensitivity", 33);
  Prefs::SetFloat("camClampAngle", 44);
  quality().shadowDistance = 10;
  // The engine now disagrees with the stored set, for example 4 cascades against the stored 2, so
  // a match after Start can only come from Prefs.
  quality().shadowCascades = 4;
  quality().shadowProjection = ShadowProjection::StableFit;
  quality().antiAliasing = 8;
  s = Start();
  ASSERT_TRUE(s);
  // The single stored brightness fills red, green and blue alike, with alpha kept at 1.
  EXPECT_EQ(RenderSettings::Current().ambientLight, (Color{0.25f, 0.25f, 0.25f, 1}));
  EXPECT_FLOAT_EQ(s->brightnessSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
  EXPECT_FLOAT_EQ(s->volumeSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(quality().shadowDistance, 90);
  EXPECT_FLOAT_EQ(s->shadowDistanceSlider->value(), 90);
  EXPECT_EQ(quality().shadowCascades, 2);
  EXPECT_EQ(quality().shadowProjection, ShadowProjection::CloseFit);
  EXPECT_FLOAT_EQ(CamController::movespeed, 21);
  EXPECT_FLOAT_EQ(s->camMoveSpeedSlider->value(), 21);
  EXPECT_FLOAT_EQ(CamController::zoomSpeed, 22);
  EXPECT_FLOAT_EQ(CamController::mouseSensitivity, 33);
  EXPECT_FLOAT_EQ(CamController::clampAngle, 44);
  EXPECT_EQ(Prefs::GetInt("AntiAliasing"), 4) << "stored once, then only read";
  EXPECT_EQ(quality().antiAliasing, 8) << "and not applied";
}

TEST_F(SettingsTest, AStoredCameraSpeedOfZeroStoresTheSetAgain) {
  Prefs::SetFloat("camMoveSpeed", 0);
  Prefs::SetFloat("volume", 0.1f);
  Settings* s = Start();
  ASSERT_TRUE(s);
  // The seeded 0.1 is overwritten by the slider's value, because a zero speed counts as having no
  // stored set.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), s->volumeSlider->value());
  // Guards the check above: if the slider itself began at 0.1, equality would prove nothing.
  EXPECT_NE(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_GT(Prefs::GetFloat("camMoveSpeed"), 0.f);
}

// The count itself is stored, so every count comes back as it was; the drop-down lists 1, 2, 4.
TEST_F(SettingsTest, ShadowCascadeCountsSurviveTheRoundTrip) {
  // Pairs a cascade count with its position in the drop-down: 1 is at 0, 2 at 1 and 4 at 2.
  // Storing the position instead of the count would fail for each of the three.
  struct Case { int count; int shown; };
  for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 2}}) {
    // Emptying the preferences makes the next Start store a fresh set from the engine.
    Prefs::DeleteAll();
    quality().shadowCascades = c.count;
    Settings* s = Start();
    ASSERT_TRUE(s);
    EXPECT_EQ(Prefs::GetInt("shadowCascades"), c.count);
    w().Destroy(root);
    Frames(1);
    // A count of zero matches none of the cases, so the value seen after the second start must
    // have been read back.
    quality().shadowCascades = 0;
    s = Start();
    EXPECT_EQ(quality().shadowCascades, c.count) << c.count << " cascades";
    EXPECT_EQ(s->shadowCascadesDropdown->value(), c.shown) << c.count << " cascades";
    w().Destroy(root);
    Frames(1);
  }
}

TEST_F(SettingsTest, OnlyAKnownShadowProjectionIsApplied) {
  struct Case { int stored; ShadowProjection engineBefore, after; };
  // Stored 0 gives CloseFit and 1 gives StableFit, each beginning from the opposite engine value.
  // The unknown 7 is tried from both, since a single case could not tell "left alone" from "reset
  // to a default".
  for (const Case c : {Case{0, ShadowProjection::StableFit, ShadowProjection::CloseFit},
                       Case{1, ShadowProjection::CloseFit, ShadowProjection::StableFit},
                       Case{7, ShadowProjection::CloseFit, ShadowProjection::CloseFit},
                       Case{7, ShadowProjection::StableFit, ShadowProjection::StableFit}}) {
    // A speed above zero keeps the menu from writing a fresh set, which would replace the seeded
    // projection.
    Prefs::SetFloat("camMoveSpeed", 10);  // a set is stored already
    Prefs::SetInt("shadowProjection", c.stored);
    quality().shadowProjection = c.engineBefore;
    ASSERT_TRUE(Start());
    EXPECT_EQ(quality().shadowProjection, c.after) << "stored " << c.stored;
    w().Destroy(root);
    Frames(1);
  }
}

TEST_F(SettingsTest, EnumeratedKeysAreWrittenOnlyForListedEngineValues) {
  // The casts produce numbers that the menu has no listed value for, and it then leaves those keys
  // out instead of storing a substitute.
  quality().blendWeights = static_cast<BlendWeights>(3);
  quality().anisotropicFiltering = static_cast<AnisotropicFiltering>(9);
  quality().shadowProjection = static_cast<ShadowProjection>(5);
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Prefs::HasKey("blendWeights"));
  EXPECT_FALSE(Prefs::HasKey("anisotropicFiltering"));
  EXPECT_FALSE(Prefs::HasKey("shadowProjection"));
  // Shows that the first set really was stored, so the missing keys above are not just the result
  // of nothing being written.
  EXPECT_TRUE(Prefs::HasKey("shadowCascades"));
}

// The wipe would erase the player's progress and opt-out: a release build ignores it.
TEST_F(SettingsTest, TheWipeSwitchActsOnlyOutsideReleaseBuilds) {
  Prefs::SetInt("LEVEL", 12);
  Prefs::SetInt("OPT_OUT_TOGGLE", 1);
  // With a set already stored, a start without the wipe would keep this speed at exactly 10.
  Prefs::SetFloat("camMoveSpeed", 10);
  std::string error;
  auto t = Resources::TryLoad<Template>("UI/SettingsMenu", error);
  ASSERT_TRUE(t) << error;
  // Start is not used here because it also runs the frame in which the menu starts, and the switch
  // must be set before that.
  root = Instantiate(*t);
  root->GetComponent<Settings>()->deleteStoredPreferences = true;
  Frames(1);
  // The constant is fixed per build, so a single build checks only one of these branches.
  if (Settings::kDeleteSwitchAllowed) {
    EXPECT_FALSE(Prefs::HasKey("LEVEL"));
    EXPECT_FALSE(Prefs::HasKey("OPT_OUT_TOGGLE"));
    // More than 10 means the slider's own value was stored, not the seeded one kept.
    EXPECT_GT(Prefs::GetFloat("camMoveSpeed"), 10.f) << "a fresh set is stored";
  } else {
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 12);
    EXPECT_EQ(Prefs::GetInt("OPT_OUT_TOGGLE"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("camMoveSpeed"), 10);
    EXPECT_TRUE(log.Contains("deleteStoredPreferences is ignored"));
  }
}

// Opening pauses a single-player battle and closing puts back the time scale and the camera's
// inertia that were in force when it opened; a network battle's menu leaves both alone.
struct PauseCase {
  const char* name;
  bool multiplayer;
  float before;         // time scale when the menu opens
  bool inertiaBefore;   // the camera's inertia enabled then
  bool withInertia;     // the scene has one
  // The expected scale with the menu open: 0 when it pauses, or the same as before for a network
  // battle.
  float whileOpen;
};

class SettingsPauseTest : public SettingsTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SettingsPauseTest, ClosingRestoresWhatOpeningFound) {
  const PauseCase c = GetParam();
  // Stays null for scenes without camera inertia, and the checks on it are then skipped.
  Inertia* inertia = nullptr;
  if (c.withInertia) {
    inertia = w().CreateObject("CameraRig")->AddComponent<Inertia>();
    inertia->SetEnabled(c.inertiaBefore);
  }
  Settings* s = Start();
  ASSERT_TRUE(s);
  // Set after the menu has started, so the choice whether to pause has to be made when it opens.
  s->multiplayer = c.multiplayer;
  Time::SetTimeScale(c.before);

  s->openSettingsMenu();
  EXPECT_TRUE(Child("Menu")->activeSelf());
  EXPECT_EQ(Manager::SettingsMenu.Get(), Child("Menu"));  // the castle battle sees it too
  EXPECT_FLOAT_EQ(Time::timeScale(), c.whileOpen);
  if (inertia) {
    // A single-player menu switches the inertia off whatever it was before; a network one leaves
    // it as it was.
    EXPECT_EQ(inertia->enabled(), c.multiplayer ? c.inertiaBefore : false);
  }
  // A second press must not save the paused state as the one to restore. In the "Battle" case that
  // would replace the remembered 1.5 with 0, and closing would leave the game frozen.
  s->openSettingsMenu();  // pressed again while open
  EXPECT_FLOAT_EQ(Time::timeScale(), c.whileOpen);

  Child("Menu/CloseButton")->GetComponent<Button>()->OnPointerClick();
  EXPECT_FALSE(Child("Menu")->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), c.before);
  if (inertia) {
    EXPECT_EQ(inertia->enabled(), c.inertiaBefore);
  }
}

// "Paused" opens at scale 0 with inertia off, so closing must bring back 0 and a disabled
// component, not simply 1 and enabled. The name of each case becomes part of its test name, so it
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Battles, SettingsPauseTest,
    ::testing::Values(PauseCase{"Battle", false, 1.5f, true, true, 0},
                      PauseCase{"Paused", false, 0, false, true, 0},
                      PauseCase{"BeforePlay", false, 1, true, true, 0},
                      PauseCase{"NoCameraInertia", false, 1.5f, true, false, 0},
                      PauseCase{"Network", true, 1, true, true, 1}),
    [](const ::testing::TestParamInfo<PauseCase>& p) { return std::string(p.param.name); });

TEST_F(SettingsTest, TheCameraInertiaOfAnUnloadedSceneIsNotTouched) {
  GameObject* rig = w().CreateObject("CameraRig");
  rig->AddComponent<Inertia>();
  Settings* s = Start();
  ASSERT_TRUE(s);
  // The rig exists when the menu starts and is gone before it opens, so a plain pointer kept from
  // the start would dangle here.
  w().Destroy(rig);
  Frames(1);
  EXPECT_FALSE(Inertia::Instance.Get()) << "reads as missing once its object is gone";
  Time::SetTimeScale(1.5f);
  // Opening and closing must still work with no inertia to switch, and the 1.5 must come back.
  s->openSettingsMenu();
  s->closeSettingsMenu();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
}

TEST_F(SettingsTest, TabsShowOneAtATimeAndTheWayOutLoadsItsScene) {
  Settings* s = Start();
  ASSERT_TRUE(s);
  const char* panels[] = {"Menu/GeneralPanel", "Menu/MusicPanel", "Menu/LightingPanel", "Menu/CameraPanel"};
  EXPECT_TRUE(Child(panels[0])->activeSelf()) << "the general panel keeps its state at start";
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(Child(panels[i])->activeSelf()) << panels[i];
  Child("OpenButton")->GetComponent<Button>()->OnPointerClick();
  ASSERT_TRUE(s->menuOpen());
  const char* tabs[] = {"Menu/GeneralTab", "Menu/MusicTab", "Menu/LightingTab", "Menu/CameraTab"};
  // The general panel is already showing, so its tab comes last; that way every click has to
  // change the visible panel.
  for (int tab : {2, 1, 3, 0}) {
    Child(tabs[tab])->GetComponent<Button>()->OnPointerClick();
    // Checks all four panels after each click, so a panel left open behind the chosen one is
    // caught too.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Child(panels[i])->activeSelf(), i == tab) << tabs[tab] << " " << panels[i];
  }

  // The map button waits in the data, hidden, for a map scene to load.
  EXPECT_FALSE(Child("Menu/BackToMapButton")->activeSelf());
  Child("Menu/BackToMapButton")->SetActive(true);
  for (const char* exit : {"Menu/BackToMapButton", "Menu/RestartButton"}) {
    auto& scenes = w().Module<SceneManager>();
    // Clears any request left from before, such as the previous button's, so the pending load seen
    // below belongs to this click.
    scenes.Request("");
    EXPECT_FALSE(Child("GreyLoading")->activeSelf());
    Child(exit)->GetComponent<Button>()->OnPointerClick();
    EXPECT_TRUE(Child("GreyLoading")->activeSelf()) << exit;
    EXPECT_TRUE(scenes.loadPending()) << exit;
    // Hidden again so that the next button starts from a hidden loading screen and has to show it
    // itself.
    Child("GreyLoading")->SetActive(false);
  }
}

}  // namespace
