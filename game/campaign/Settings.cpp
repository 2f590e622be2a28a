// The settings menu: stored settings applied at start, pause while open, tabs and the way out.
#include "game/campaign/Settings.h"

#include <cmath>

#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/render/RenderModule.h"
#include "game/battle/CamController.h"
#include "game/battle/Inertia.h"
#include "game/battle/Manager.h"
#include "game/presentation/GameSounds.h"

namespace game {

using engine::Prefs;

namespace {

// Loads stored preferences into the camera, light, volume and shadow settings at start, then
// serves the menu's buttons. Start makes sure defaults are stored before ApplyStoredSettings reads
// them, and hides the menu last. openSettingsMenu and closeSettingsMenu work as a pair: the first
// saves the time scale and the Inertia state, the second puts them back, and paused_ tells whether
// such a save is held. Controls and objects that a scene does not assign are skipped by the small
// helpers.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Returns the slider's present position, so a default is whatever the slider shows when
// ResetSettingsToDefaults runs. The key only serves the warning.
float SliderValue(const engine::Ref<engine::Slider>& slider, const char* key) {
  if (const engine::Slider* s = slider.Get()) return s->value();
  engine::Debug::LogWarning(std::string("Settings: no slider for \"") + key + "\"; storing 0");
  return 0;
}

void ShowOnSlider(const engine::Ref<engine::Slider>& slider, float value) {
  if (engine::Slider* s = slider.Get()) s->SetValue(value);
}

void ShowOnDropdown(const engine::Ref<engine::Dropdown>& dropdown, int value) {
  if (engine::Dropdown* d = dropdown.Get()) d->SetValue(value);
}

// Without a GameSounds instance the button's action simply goes on in silence.
void PlayButtonSound() {
  if (GameSounds* sounds = GameSounds::Instance.Get()) sounds->PlayButtonSound();
}

}  // namespace

void Settings::Reflect(engine::Reflector<Settings>& r) {
  // These three belong together: the two saved values mean something only while paused_ is true.
  r.Live("paused_", &Settings::paused_)
      .Live("timeScaleBeforeMenu_", &Settings::timeScaleBeforeMenu_)
      .Live("inertiaEnabledBeforeMenu_", &Settings::inertiaEnabledBeforeMenu_);
  r.Field("multiplayer", &Settings::multiplayer)
      .Field("deleteStoredPreferences", &Settings::deleteStoredPreferences)
      .Field("qualityDropdown", &Settings::qualityDropdown)
      .Field("antiAliasingDropdown", &Settings::antiAliasingDropdown)
      .Field("VsyncDropdown", &Settings::VsyncDropdown)
      .Field("textureQualityDropdown", &Settings::textureQualityDropdown)
      .Field("blendWeightsDropdown", &Settings::blendWeightsDropdown)
      .Field("anisotropicFilteringDropdown", &Settings::anisotropicFilteringDropdown)
      .Field("shadowCascadesDropdown", &Settings::shadowCascadesDropdown)
      .Field("shadowProjectionDropdown", &Settings::shadowProjectionDropdown)
      .Field("brightnessSlider", &Settings::brightnessSlider)
      .Field("volumeSlider", &Settings::volumeSlider)
      .Field("shadowDistanceSlider", &Settings::shadowDistanceSlider)
      .Field("camMoveSpeedSlider", &Settings::camMoveSpeedSlider)
      .Field("camZoomSpeedSlider", &Settings::camZoomSpeedSlider)
      .Field("camMouseSensitivitySlider", &Settings::camMouseSensitivitySlider)
      .Field("camClampAngleSlider", &Settings::camClampAngleSlider)
      .Field("_settingsMenu", &Settings::_settingsMenu)
      .Field("generalPanel", &Settings::generalPanel)
      .Field("musicPanel", &Settings::musicPanel)
      .Field("lightingPanel", &Settings::lightingPanel)
      .Field("cameraPanel", &Settings::cameraPanel)
      .Field("_allUIToActovate", &Settings::_allUIToActovate)
      .Field("_greyLoading", &Settings::_greyLoading)
      .Method("openSettingsMenu", &Settings::openSettingsMenu)
      .Method("closeSettingsMenu", &Settings::closeSettingsMenu)
      .Method("GeneralPanelActive", &Settings::GeneralPanelActive)
      .Method("MusicPanelActive", &Settings::MusicPanelActive)
      .Method("LightningPanelActive", &Settings::LightningPanelActive)
      .Method("CameraPanelActive", &Settings::CameraPanelActive)
      .Method("ButtonBackToMap", &Settings::ButtonBackToMap)
      .Method("ButtonRestart", &Settings::ButtonRestart)
      .Method("SetQuality", &Settings::SetQuality)
      .Method("LoadMapScene", &Settings::LoadMapScene)
      .Method("LoadBattleScene", &Settings::LoadBattleScene);
}

void Settings::Start() {
  SetActive(_greyLoading, false);
  // Opening, closing and menuOpen go through this static reference, so they have no menu to act on
  // until it is set.
  settingsMenuStatic = _settingsMenu;
  // The castle battle's minimap and touch panel hide while this menu shows.
  Manager::SettingsMenu = _settingsMenu;
  // Done before the hiding at the end of Start, so a panel or the menu listed here still ends up
  // hidden.
  for (const auto& ui : _allUIToActovate) SetActive(ui, true);

  if (deleteStoredPreferences && !kDeleteSwitchAllowed)
    engine::Debug::LogWarning("Settings: deleteStoredPreferences is ignored in a release build");
  if (deleteStoredPreferences && kDeleteSwitchAllowed) {
    Prefs::DeleteAll();
    // The defaults are written straight after the wipe, because ApplyStoredSettings below reads
    // the keys in either case.
    ResetSettingsToDefaults();
  } else if (Prefs::GetFloat(CamMoveSpeedKey) == 0) {
    // The camera move speed stands for the whole set: 0 there rewrites all the defaults, any other
    // value leaves every key as it is.
    ResetSettingsToDefaults();  // none stored yet
  }
  ApplyStoredSettings();

  // The general panel is not hidden here, so it is the tab seen on the first opening if the scene
  // has it active.
  SetActive(musicPanel, false);
  SetActive(lightingPanel, false);
  SetActive(cameraPanel, false);
  SetActive(_settingsMenu, false);
}

// Reads each preference, puts it in force and mirrors it on its control, so that the menu shows
// what is really in use. It relies on Start having filled the keys.
void Settings::ApplyStoredSettings() {
  // The camera values are statics of CamController, so they can be set without an instance of it.
  CamController::movespeed = Prefs::GetFloat(CamMoveSpeedKey);
  CamController::zoomSpeed = Prefs::GetFloat(CamZoomSpeedKey);
  CamController::mouseSensitivity = Prefs::GetFloat(CamMouseSensitivityKey);
  CamController::clampAngle = Prefs::GetFloat(CamClampAngleKey);
  ShowOnSlider(camMoveSpeedSlider, CamController::movespeed);
  ShowOnSlider(camZoomSpeedSlider, CamController::zoomSpeed);
  ShowOnSlider(camMouseSensitivitySlider, CamController::mouseSensitivity);
  ShowOnSlider(camClampAngleSlider, CamController::clampAngle);

  const float ambient = Prefs::GetFloat(AmbientLightKey);
  // One stored number serves as a grey level: 0.4 gives red, green and blue of 0.4 each, with
  // alpha fixed at 1.
  engine::RenderSettings::Current().ambientLight = engine::Color{ambient, ambient, ambient, 1};
  ShowOnSlider(brightnessSlider, ambient);

  const float volume = Prefs::GetFloat(VolumeKey);
  engine::AudioListener::SetVolume(volume);
  ShowOnSlider(volumeSlider, volume);

  engine::QualitySettings& quality = engine::QualitySettings::Current();
  const int shadowDistance = Prefs::GetInt(ShadowDistanceKey);
  quality.shadowDistance = static_cast<float>(shadowDistance);
  ShowOnSlider(shadowDistanceSlider, static_cast<float>(shadowDistance));
  // The count itself is stored, so that one cascade comes back as one; the drop-down lists
  // 1, 2 and 4.
  const int cascades = Prefs::GetInt(ShadowCascadesKey);
  quality.shadowCascades = cascades;
  // Integer division turns the count into a list position: 1 / 2 = 0, 2 / 2 = 1 and 4 / 2 = 2.
  ShowOnDropdown(shadowCascadesDropdown, cascades / 2);
  const int projection = Prefs::GetInt(ShadowProjectionKey);
  // A number other than 0 or 1 leaves the current projection unchanged.
  if (projection == 0) quality.shadowProjection = engine::ShadowProjection::CloseFit;
  if (projection == 1) quality.shadowProjection = engine::ShadowProjection::StableFit;
  ShowOnDropdown(shadowProjectionDropdown, projection);
}

// Takes the present state as the defaults: quality values from the engine's current settings, the
// others from the slider positions. It has to run before ApplyStoredSettings, which moves the
// sliders to the stored values.
void Settings::ResetSettingsToDefaults() {
  const engine::QualitySettings& quality = engine::QualitySettings::Current();
  Prefs::SetInt(QualityLevelKey, quality.GetQualityLevel());
  Prefs::SetInt(AntiAliasingKey, quality.antiAliasing);
  Prefs::SetInt(VsyncKey, quality.vSyncCount);
  Prefs::SetInt(TextureQualityKey, quality.masterTextureLimit);
  Prefs::SetFloat(AmbientLightKey, SliderValue(brightnessSlider, AmbientLightKey));
  Prefs::SetFloat(VolumeKey, SliderValue(volumeSlider, VolumeKey));
  // The distance is kept as a whole number, with the fraction dropped: a slider at 49.9 stores 49,
  // and 49 is what later comes back.
  Prefs::SetInt(ShadowDistanceKey, static_cast<int>(std::trunc(SliderValue(shadowDistanceSlider, ShadowDistanceKey))));
  Prefs::SetInt(ShadowCascadesKey, quality.shadowCascades);
  Prefs::SetFloat(CamMoveSpeedKey, SliderValue(camMoveSpeedSlider, CamMoveSpeedKey));
  Prefs::SetFloat(CamZoomSpeedKey, SliderValue(camZoomSpeedSlider, CamZoomSpeedKey));
  Prefs::SetFloat(CamMouseSensitivityKey, SliderValue(camMouseSensitivitySlider, CamMouseSensitivityKey));
  Prefs::SetFloat(CamClampAngleKey, SliderValue(camClampAngleSlider, CamClampAngleKey));
  // The values are mapped to 0, 1 and 2 by hand, so the stored numbers do not depend on how the
  // enum is numbered. A value without a case writes nothing and leaves the key as it was.
  switch (quality.blendWeights) {
    case engine::BlendWeights::OneBone: Prefs::SetInt(BlendWeightsKey, 0); break;
    case engine::BlendWeights::TwoBones: Prefs::SetInt(BlendWeightsKey, 1); break;
    case engine::BlendWeights::FourBones: Prefs::SetInt(BlendWeightsKey, 2); break;
  }
  switch (quality.anisotropicFiltering) {
    case engine::AnisotropicFiltering::Disable: Prefs::SetInt(AnisotropicFilteringKey, 0); break;
    case engine::AnisotropicFiltering::Enable: Prefs::SetInt(AnisotropicFilteringKey, 1); break;
    case engine::AnisotropicFiltering::ForceEnable: Prefs::SetInt(AnisotropicFilteringKey, 2); break;
  }
  // ApplyStoredSettings decodes these same numbers, so the two places must change together.
  switch (quality.shadowProjection) {
    case engine::ShadowProjection::CloseFit: Prefs::SetInt(ShadowProjectionKey, 0); break;
    case engine::ShadowProjection::StableFit: Prefs::SetInt(ShadowProjectionKey, 1); break;
  }
}

bool Settings::menuOpen() const {
  const engine::GameObject* menu = settingsMenuStatic.Get();
  return menu && menu->activeSelf();
}

void Settings::openSettingsMenu() {
  // A second press while open must not take the menu's own pause for the battle's time scale.
  if (!multiplayer && !paused_) {
    // Must be read before the next line sets 0. A battle running at 2 saves 2 and gets 2 back on
    // closing; one already standing at 0 saves 0 and stays paused.
    timeScaleBeforeMenu_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    if (Inertia* inertia = Inertia::Instance.Get()) {
      // Remembered rather than assumed true, so that closing does not switch on an Inertia that
      // was already off.
      inertiaEnabledBeforeMenu_ = inertia->enabled();
      inertia->SetEnabled(false);
    }
    paused_ = true;
  }
  // Outside the pause block: a multiplayer battle runs on, but its menu opens all the same.
  PlayButtonSound();
  SetActive(settingsMenuStatic, true);
}

void Settings::closeSettingsMenu() {
  PlayButtonSound();
  // Back to what was in force when the menu opened: the battle's time scale, or a pause the
  // player had set before.
  if (!multiplayer && paused_) {
    engine::Time::SetTimeScale(timeScaleBeforeMenu_);
    if (Inertia* inertia = Inertia::Instance.Get()) inertia->SetEnabled(inertiaEnabledBeforeMenu_);
    // Cleared so that a second close cannot put the old values over a time scale set in the
    // meantime.
    paused_ = false;
  }
  SetActive(settingsMenuStatic, false);
}

void Settings::ShowPanel(const engine::Ref<engine::GameObject>& panel) {
  // The match is by address, so the argument must be one of the four members itself; a copy of the
  // reference would match none and hide all the panels.
  for (const auto* p : {&generalPanel, &musicPanel, &lightingPanel, &cameraPanel}) SetActive(*p, p == &panel);
}

void Settings::GeneralPanelActive() { ShowPanel(generalPanel); }
void Settings::MusicPanelActive() { ShowPanel(musicPanel); }
void Settings::LightningPanelActive() { ShowPanel(lightingPanel); }
void Settings::CameraPanelActive() { ShowPanel(cameraPanel); }

void Settings::ButtonBackToMap() {
  PlayButtonSound();
  // The overlay goes up before the load is requested; Start hides it wherever this component
  // begins anew.
  SetActive(_greyLoading, true);
  LoadMapScene();
}

void Settings::ButtonRestart() {
  PlayButtonSound();
  SetActive(_greyLoading, true);
  LoadBattleScene();
}

// Both loaders are also registered by name in Reflect, apart from the button handlers that add the
// sound and the overlay.
void Settings::LoadMapScene() { engine::SceneManager::LoadScene("Map"); }
void Settings::LoadBattleScene() { engine::SceneManager::LoadScene("Game"); }

}  // namespace game
