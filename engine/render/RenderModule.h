// Per-world rendering state that a window would draw from: fog and ambient light, quality
// settings, the screen, the target frame rate and the list of cameras; with static facades.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Serialize.h"
#include "engine/core/World.h"

namespace engine {

class Camera;

enum class FogMode { Linear, Exponential, ExponentialSquared };
VARNDEL_ENUM_NAMES(FogMode, "Linear", "Exponential", "ExponentialSquared")

/// Fog, ambient light and sky of the current scene. `RenderSettings::Current().fog = true;`
struct RenderSettings {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;        ///< >= 0, for the exponential modes
  float fogStartDistance = 0;      ///< metres, linear mode
  float fogEndDistance = 300;      ///< metres, linear mode
  Color ambientLight{0.2f, 0.2f, 0.2f, 1};
  float ambientIntensity = 1;      ///< >= 0
  std::string skybox;              ///< material name, "" for none

  /// The current world's settings.
  static RenderSettings& Current();
  static void Reflect(StructReflector<RenderSettings>& r);
};

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
VARNDEL_ENUM_NAMES(AnisotropicFiltering, "Disable", "Enable", "ForceEnable")
enum class ShadowProjection { CloseFit, StableFit };
VARNDEL_ENUM_NAMES(ShadowProjection, "CloseFit", "StableFit")
enum class BlendWeights { OneBone = 1, TwoBones = 2, FourBones = 4 };

/// Quality levels and the knobs they stand for. `QualitySettings::Current().shadowDistance = 80;`
struct QualitySettings {
  std::vector<std::string> names{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
  int antiAliasing = 0;            ///< 0, 2, 4 or 8 samples
  int vSyncCount = 1;              ///< 0 (off) to 4 vertical blanks per frame
  int masterTextureLimit = 0;      ///< 0 full size, 1 half, 2 quarter, ...
  float shadowDistance = 150;      ///< metres, >= 0
  int shadowCascades = 4;          ///< 0, 2 or 4
  BlendWeights blendWeights = BlendWeights::FourBones;
  AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
  ShadowProjection shadowProjection = ShadowProjection::StableFit;

  /// Index into `names`.
  int GetQualityLevel() const { return level_; }
  /// Clamped into the range of `names`; logs when out of range.
  void SetQualityLevel(int level, bool applyExpensiveChanges = true);

  static QualitySettings& Current();

 private:
  int level_ = 5;
};

/// The screen (or, headless, the pretend screen) that cameras and the UI measure in pixels.
class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  static int width();   ///< pixels, >= 1
  static int height();  ///< pixels, >= 1
  /// Values below 1 become 1.
  static void SetResolution(int width, int height);
  static int sleepTimeout();  ///< seconds, or kNeverSleep / kSystemSetting
  static void SetSleepTimeout(int value);
  /// Frames per second the windowed runner aims for; -1 for the platform's default.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

class RenderModule final : public WorldModule {
 public:
  static constexpr ModuleSlot kSlot = ModuleSlot::Render;
  explicit RenderModule(World&) {}
  /// The current world's module (created on first use).
  static RenderModule& Current() { return World::Current().Module<RenderModule>(); }

  RenderSettings renderSettings;
  QualitySettings quality;
  int screenWidth = 1920;
  int screenHeight = 1080;
  int sleepTimeout = Screen::kSystemSetting;
  int targetFrameRate = -1;

  /// Every camera that has woken, in order of creation (the order Camera::main() searches).
  const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);

 private:
  std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine
