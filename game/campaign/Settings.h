// The settings menu of the battle scenes: a hidden panel the player opens during a battle (which
// pauses a single-player battle), four tabs of sliders and drop-downs, and two ways out of the
// battle. At the start of a battle scene it applies the stored display, sound and camera settings,
// and stores a first set when none is stored yet.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace game {

class Settings : public engine::Component {
 public:
  // Stored preferences.
  static constexpr const char* QualityLevelKey = "QualityLevel";
  static constexpr const char* AntiAliasingKey = "AntiAliasing";
  static constexpr const char* VsyncKey = "Vsync";
  static constexpr const char* TextureQualityKey = "textureQuality";
  static constexpr const char* AmbientLightKey = "ambientLight";
  static constexpr const char* VolumeKey = "volume";
  static constexpr const char* ShadowDistanceKey = "shadowDistance";
  static constexpr const char* ShadowCascadesKey = "shadowCascades";  ///< the cascade count itself
  static constexpr const char* CamMoveSpeedKey = "camMoveSpeed";
  static constexpr const char* CamZoomSpeedKey = "camZoomSpeed";
  static constexpr const char* CamMouseSensitivityKey = "camMouseSensitivity";
  static constexpr const char* CamClampAngleKey = "camClampAngle";
  static constexpr const char* BlendWeightsKey = "blendWeights";
  static constexpr const char* AnisotropicFilteringKey = "anisotropicFiltering";
  static constexpr const char* ShadowProjectionKey = "shadowProjection";

  /// Whether `deleteStoredPreferences` may act: never in a release build, where it would wipe
  /// the player's progress and opt-out.
#ifdef NDEBUG
  static constexpr bool kDeleteSwitchAllowed = false;
#else
  static constexpr bool kDeleteSwitchAllowed = true;
#endif

  // Authored.
  bool multiplayer = false;              ///< a network battle: the menu does not pause
  bool deleteStoredPreferences = false;  ///< development builds only: every start wipes the store
  engine::Ref<engine::Dropdown> qualityDropdown, antiAliasingDropdown, VsyncDropdown, textureQualityDropdown,
      blendWeightsDropdown, anisotropicFilteringDropdown, shadowCascadesDropdown, shadowProjectionDropdown;
  engine::Ref<engine::Slider> brightnessSlider, volumeSlider, shadowDistanceSlider, camMoveSpeedSlider,
      camZoomSpeedSlider, camMouseSensitivitySlider, camClampAngleSlider;
  engine::Ref<engine::GameObject> _settingsMenu;
  engine::Ref<engine::GameObject> generalPanel, musicPanel, lightingPanel, cameraPanel;
  std::vector<engine::Ref<engine::GameObject>> _allUIToActovate;
  engine::Ref<engine::GameObject> _greyLoading;

  /// The menu panel of the current battle scene, published at start.
  static inline engine::Ref<engine::GameObject> settingsMenuStatic;

  void openSettingsMenu();
  void closeSettingsMenu();
  void GeneralPanelActive();
  void MusicPanelActive();
  void LightningPanelActive();
  void CameraPanelActive();
  void ButtonBackToMap();
  void ButtonRestart();
  void SetQuality(int) {}

  /// Stores every key from the engine's current quality settings and the sliders' values.
  void ResetSettingsToDefaults();
  void LoadMapScene();
  void LoadBattleScene();

  bool menuOpen() const;

  /// Back to process start (test fixtures).
  static void ResetStatics() { settingsMenuStatic = nullptr; }

  void Start() override;
  static void Reflect(engine::Reflector<Settings>& r);

 private:
  void ShowPanel(const engine::Ref<engine::GameObject>& panel);
  void ApplyStoredSettings();

  // What opening the menu changed, so that closing puts it back.
  bool paused_ = false;
  float timeScaleBeforeMenu_ = 1;
  bool inertiaEnabledBeforeMenu_ = true;
};

}  // namespace game
