// Drag pan with coasting and limits, for touch screens and, in the editor, the mouse.
#include "game/battle/Inertia.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderModule.h"

namespace game {

using engine::Vector3;

void Inertia::Reflect(engine::Reflector<Inertia>& r) {
  r.Presentation("speed", &Inertia::speed)
      .Presentation("avgSpeed", &Inertia::avgSpeed)
      .Presentation("dragging", &Inertia::dragging);
  r.Field("lerpSpeed", &Inertia::lerpSpeed)
      .Field("refObject", &Inertia::refObject)
      .Field("_minXPos", &Inertia::_minXPos)
      .Field("_maxXPos", &Inertia::_maxXPos)
      .Field("_minZPos", &Inertia::_minZPos)
      .Field("_maxZPos", &Inertia::_maxZPos);
}

void Inertia::Start() { Instance = this; }

bool Inertia::HasLimits() const { return _minXPos && _maxXPos && _minZPos && _maxZPos; }

// False when the marker is unset. With the marker at x = -50, the answer is true below -40.
bool Inertia::CameraNearPlayerCastle() const {
  return _minXPos && transform().position().x < _minXPos->position().x + 10;
}

bool Inertia::CameraNearEnemyCastle() const {
  return _maxXPos && transform().position().x > _maxXPos->position().x - 7;
}

void Inertia::Update() {
  // Both pan methods use refObject and all four markers without checking them, so this test has to
  // come first.
  if (!refObject || !HasLimits()) {
    engine::Debug::LogOnce("inertia-setup", "Inertia: " + name() + " lacks its moved object or a limit marker");
    return;
  }
  if (engine::Platform::IsEditor()) MousePan();
  else TouchPan();
}

void Inertia::TouchPan() {
  const int touches = engine::Input::touchCount();
  const bool touching = touches > 0;
  const engine::Touch first = touching ? engine::Input::GetTouch(0) : engine::Touch{};
  // With no finger down the mouse position stands in, so the area test still has a pointer to work
  // on.
  const engine::Vector2 pointer = touching ? first.position : engine::Vector2(engine::Input::mousePosition());
  const float px = pointer.x / static_cast<float>(engine::Screen::width());
  const float py = pointer.y / static_cast<float>(engine::Screen::height());
  // Leaves out a strip at high y and one at low x: on a 1920 by 1080 screen a drag needs x above
  // 192 and y below 918.
  const bool inside = py < 0.85f && px > 0.1f;
  const bool pressBegan = touching ? first.phase == engine::TouchPhase::Began : engine::Input::GetMouseButtonDown(0);
  if (inside && pressBegan) dragging = true;

  const float dt = engine::Time::deltaTime();
  const float minX = _minXPos->position().x, maxX = _maxXPos->position().x;
  // Needs exactly one finger. A second one lets the speed decay, but dragging stays set while the
  // first is inside, so the pan picks up again when one finger is left.
  if (touches == 1 && dragging && inside) {
    speed = Vector3(first.deltaPosition.x, first.deltaPosition.y, 0);
    const float x = transform().position().x;
    // Near either end a flick must not carry the rig out: the drag's momentum is dropped there.
    if (x < minX + 100 || x > maxX - 100) avgSpeed = Vector3(0);
    // Moves the average a fraction dt toward the current speed: from 0 toward 50 at dt = 0.02
    // gives 1. The cap at 1 stops a long frame from overshooting.
    avgSpeed += (speed - avgSpeed) * std::min(dt, 1.f);
  } else {
    // Lifting the finger or leaving the area starts the coast from the average, so one jerky last
    // frame does not decide it. Clearing dragging makes this happen once per drag.
    if (dragging && (!touching || !inside)) {
      speed = avgSpeed;
      dragging = false;
    }
    // Keeps 98% of the speed in a frame of 0.02 s. Without the cap, a frame longer than 1 s would
    // give a negative factor and reverse the pan.
    speed *= 1 - std::min(dt, 1.f);
  }
  // The scene's first moments: whatever the finger does, the rig stays where it was put.
  if (engine::Time::timeSinceLevelLoad() < 0.2f) {
    speed = Vector3(0);
    // The average is cleared too, or a release just afterwards would bring the early movement back
    // as coasting.
    avgSpeed = Vector3(0);
  }

  // The limits are tested on this component's position while refObject is what gets moved, so they
  // hold only if the two move together.
  const Vector3 p = transform().position();
  // A positive speed lowers x: from x = 100, a speed of 30 gives 97. A step that would reach or
  // pass a limit is skipped whole, not shortened.
  const float nextX = p.x - 0.1f * speed.x;
  if (minX < nextX && nextX < maxX) refObject->Translate(Vector3(-0.1f * speed.x, 0, 0), engine::Space::Self);
  const float nextZ = p.z - 0.1f * speed.y;
  if (_minZPos->position().z < nextZ && nextZ < _maxZPos->position().z)
    refObject->Translate(Vector3(0, 0, -0.07f * speed.y), engine::Space::World);

  // Read again because the moves above may have shifted this transform. Only a rig outside and
  // still heading outward is put back on the limit; one already heading in is left to return by
  // itself.
  Vector3 now = transform().position();
  if ((now.x < minX && speed.x > 0) || (now.x > maxX && speed.x < 0)) {
    speed.x = 0;
    avgSpeed = Vector3(0);
    now.x = now.x < minX ? minX : maxX;
    transform().SetPosition(now);
  }
}

void Inertia::MousePan() {
  const engine::Vector2 pointer(engine::Input::mousePosition());
  const float px = pointer.x / static_cast<float>(engine::Screen::width());
  const float py = pointer.y / static_cast<float>(engine::Screen::height());
  const bool inside = py < 0.85f && px > 0.1f;
  if (engine::Input::GetMouseButtonUp(0) || !inside) dragging = false;
  if (inside && engine::Input::GetMouseButtonDown(0)) dragging = true;

  const float dt = engine::Time::deltaTime();
  if (engine::Input::GetMouseButton(0) && dragging) {
    speed = Vector3(engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y"), 0);
    // Follows the mouse five times as fast as the touch variant: at dt = 0.02 the average closes
    // 10% of the gap per frame.
    avgSpeed += (speed - avgSpeed) * std::min(5 * dt, 1.f);
  } else {
    if (!engine::Input::GetMouseButton(0) && dragging) {
      speed = avgSpeed;
      dragging = false;
    }
    // With lerpSpeed 5 and dt = 0.02 the speed keeps 90% per frame; a larger lerpSpeed shortens
    // the coast.
    speed *= 1 - std::min(dt * lerpSpeed, 1.f);
  }

  const Vector3 p = transform().position();
  refObject->Translate(Vector3(-speed.x, 0, speed.y), engine::Space::World);
  const float nextZ = p.z - 10 * speed.y;
  if (nextZ < _minZPos->position().z || nextZ > _maxZPos->position().z) speed.y = 0;
  const float nextX = p.x - 0.1f * speed.x;
  if (_minXPos->position().x < nextX && nextX < _maxXPos->position().x)
    refObject->Translate(Vector3(-speed.x, 10 * speed.y * dt, 10 * speed.y * dt), engine::Space::Self);
}

}  // namespace game
