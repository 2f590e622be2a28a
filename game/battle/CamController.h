// A free-flying camera: keys and mouse on a desktop, or touch rotation and pinch while a touch
// control panel lets the camera move.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CamController : public engine::Component {
 public:
  bool multiplayer = false;  ///< a camera that starts at negative x faces the other way
  float yaw = 0, pitch = 0;  ///< degrees

  // Filled by the settings screen from the stored preferences; 0 until it has run.
  static inline float movespeed = 0;
  static inline float zoomSpeed = 0;
  static inline float mouseSensitivity = 0;
  static inline float clampAngle = 0;
  /// The settings back to 0, as before the settings screen first ran.
  static void ResetStatics() { movespeed = zoomSpeed = mouseSensitivity = clampAngle = 0; }

  /// The camera flags of the touch panels on "Mobile" and "Mobile multiplayer". The panels point
  /// these at their flags (the network panel's are its world's); unset reads as a camera the panel
  /// holds still.
  static inline const bool* mobileCamEnabled = nullptr;
  static inline bool (*mobileMultiplayerCamEnabled)(engine::World&) = nullptr;

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<CamController>& r);

 private:
  void DesktopControls(float dt, bool panels);
  void TouchControls(float dt, bool panels);
  void Rotate(float dx, float dy, float dt, bool panels);
};

}  // namespace game
