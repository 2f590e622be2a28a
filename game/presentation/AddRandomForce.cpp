// A random push for debris.
#include "game/presentation/AddRandomForce.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

void AddRandomForce::Reflect(engine::Reflector<AddRandomForce>& r) {
  r.Field("maxForce", &AddRandomForce::maxForce).Field("_body", &AddRandomForce::_body);
}

void AddRandomForce::Start() {
  // The push is drawn before the body is looked up, so the draw is made even when there is no body
  // to receive it.
  const engine::Vector3 push = RandomPush(Draws(*this), maxForce);
  if (engine::Rigidbody* body = _body.Get()) body->AddForce(push);
}

}  // namespace game
