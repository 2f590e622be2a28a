// The camera hand-over on the first press that hits a collider.
#include "game/battle/MoveCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

// Waits for a press, casts a ray from the main camera through the pointer and, on a hit, makes
// _root both the pan's reference object and the camera's parent. A press that hits nothing changes
// nothing.
void MoveCamera::Reflect(engine::Reflector<MoveCamera>& r) {
  r.Field("inertia", &MoveCamera::inertia).Field("_root", &MoveCamera::_root);
}

void MoveCamera::Update() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const bool touching = engine::Input::touchCount() > 0;
  const engine::Touch first = touching ? engine::Input::GetTouch(0) : engine::Touch{};
  const bool pressed = engine::Input::GetMouseButtonDown(0) || (touching && first.phase == engine::TouchPhase::Began);
  if (!pressed) return;
  // With a finger down, its position is used even if the mouse button reported the press.
  const engine::Vector3 pointer = touching ? engine::Vector3(first.position, 0) : engine::Input::mousePosition();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(pointer), hit)) return;
  // Both references are needed before either change, so the hand-over is never half done.
  if (!inertia || !_root) return;
  inertia->refObject = _root;
  cam->transform().SetParent(_root.Get(), true);
}

}  // namespace game
