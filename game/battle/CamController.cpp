// Free camera controls.
#include "game/battle/CamController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

using engine::Vector3;

void CamController::Reflect(engine::Reflector<CamController>& r) {
  r.Field("multiplayer", &CamController::multiplayer);
  r.Presentation("yaw", &CamController::yaw).Presentation("pitch", &CamController::pitch);
}

// Seeds yaw and pitch from the starting rotation, because Rotate writes the whole rotation from
// these two fields and would otherwise snap the view on the first drag.
void CamController::Start() {
  const Vector3 e = transform().localEulerAngles();
  yaw = e.y;
  pitch = e.x;
  if (transform().position().x < 0 && multiplayer) yaw += 180;
}

// Keys and mouse work only while neither panel object is found. With a panel present, an unset or
// false flag means no input moves the camera.
void CamController::Update() {
  const bool mobile = world().Find("Mobile") != nullptr;
  const bool mobileMultiplayer = world().Find("Mobile multiplayer") != nullptr;
  const float dt = engine::Time::deltaTime();
  if (!mobile && !mobileMultiplayer) {
    DesktopControls(dt, false);
  } else if ((mobile && mobileCamEnabled && *mobileCamEnabled) ||
             (mobileMultiplayer && mobileMultiplayerCamEnabled && mobileMultiplayerCamEnabled(world()))) {
    TouchControls(dt, true);
  }
}

void CamController::DesktopControls(float dt, bool panels) {
  engine::Transform& t = transform();
  // Movement is along the camera's own axes: w and s go up and down, while forward travel comes
  // from the wheel. Opposite keys cancel out.
  float side = 0, up = 0;
  if (engine::Input::GetKey("a")) side -= movespeed * dt;
  if (engine::Input::GetKey("d")) side += movespeed * dt;
  if (engine::Input::GetKey("w")) up += movespeed * dt;
  if (engine::Input::GetKey("s")) up -= movespeed * dt;
  t.Translate(Vector3(side, up, 0), engine::Space::Self);
  if (engine::Input::GetMouseButton(2))
    Rotate(engine::Input::GetAxis("Mouse X"), -engine::Input::GetAxis("Mouse Y"), dt, panels);
  t.Translate(Vector3(0, 0, engine::Input::GetAxis("Mouse ScrollWheel") * dt * zoomSpeed), engine::Space::Self);
}

void CamController::TouchControls(float dt, bool panels) {
  // With no finger, or with three or more, the camera stays put.
  const int n = engine::Input::touchCount();
  if (n == 1) {
    const engine::Touch t = engine::Input::GetTouch(0);
    Rotate(t.deltaPosition.x, -t.deltaPosition.y, dt, panels);
  } else if (n == 2) {
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    // Subtracting each delta gives last frame's finger distance. Going from 100 to 140 with
    // zoomSpeed 10 moves (100 - 140) * -0.005 * 10 = 2 units forward.
    const float previous = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    const float current = glm::length(a.position - b.position);
    // Spreading the fingers flies forward.
    transform().Translate(Vector3(0, 0, (previous - current) * -0.005f * zoomSpeed), engine::Space::Self);
  }
}

void CamController::Rotate(float dx, float dy, float dt, bool panels) {
  // Panel input turns at a fifth of the speed: sensitivity 100, dx 10 and dt 0.02 give 20 degrees
  // without panels and 4 with them.
  const float f = panels ? 0.2f : 1.f;
  yaw += mouseSensitivity * dx * dt * f;
  pitch += mouseSensitivity * dy * dt * f;
  // While clampAngle is still 0, this holds pitch at 0.
  pitch = engine::math::Clamp(pitch, -clampAngle, clampAngle);
  transform().SetEulerAngles(Vector3(pitch, yaw, 0));
}

}  // namespace game
