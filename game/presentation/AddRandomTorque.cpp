// A random spin for debris.
#include "game/presentation/AddRandomTorque.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

void AddRandomTorque::Reflect(engine::Reflector<AddRandomTorque>& r) {
  r.Field("maxForce", &AddRandomTorque::maxForce).Field("_body", &AddRandomTorque::_body);
}

void AddRandomTorque::Start() {
  // Drawn the same way as in AddRandomForce, but maxForce here bounds the torque about each axis,
  // not a linear push.
  const engine::Vector3 push = RandomPush(Draws(*this), maxForce);
  if (engine::Rigidbody* body = _body.Get()) body->AddTorque(push);
}

}  // namespace game
