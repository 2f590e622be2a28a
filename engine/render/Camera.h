// A camera: perspective or orthographic projection onto the screen, and conversions between
// screen pixels (origin bottom-left), viewport (0..1) and world space. Y up, +Z forward, +X right.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Serialize.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
inline const std::vector<std::string>& EnumNames(CameraClearFlags) {
  static const std::vector<std::string> names{"", "Skybox", "SolidColor", "Depth", "Nothing"};
  return names;
}

class Camera final : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;       ///< vertical, degrees, in (0, 180)
  float orthographicSize = 5;   ///< half the view height, metres
  float nearClipPlane = 0.3f;   ///< metres, > 0
  float farClipPlane = 1000;    ///< metres, > near
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  float depth = 0;              ///< cameras draw in ascending depth
  int cullingMask = ~0;         ///< layers drawn

  /// Width over height: the screen's, unless set.
  float aspect() const;
  void SetAspect(float value);
  void ResetAspect() { aspectOverride_.reset(); }
  int pixelWidth() const;
  int pixelHeight() const;

  /// A ray from the near plane through `pixel` (x, y in pixels from bottom-left; z ignored).
  Ray ScreenPointToRay(const Vector3& pixel) const;
  /// x, y in pixels from bottom-left; z = distance in front of the camera along its forward.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// The point `pixel.z` metres in front of the camera under pixel (x, y).
  Vector3 ScreenToWorldPoint(const Vector3& pixel) const;
  /// As the screen variants, with x and y in 0..1 over the view.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

  /// The first enabled camera on an active object tagged "MainCamera" in the current world.
  static Camera* main();
  /// Every enabled camera on an active object, in order of creation.
  static std::vector<Camera*> allCameras();

  void Awake() override;
  void OnDestroy() override;
  static void Reflect(Reflector<Camera>& r);

 private:
  /// Camera-space offset (x right, y up, per metre ahead) of a viewport point.
  Vector2 ViewportToSlope(const Vector2& viewport) const;
  std::optional<float> aspectOverride_;
};

}  // namespace engine
