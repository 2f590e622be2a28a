// Orientation by the last sampled position.
#include "game/presentation/OrientOnDirection.h"

#include "engine/core/GameObject.h"

namespace game {

void OrientOnDirection::Reflect(engine::Reflector<OrientOnDirection>& r) {
  r.Field("_objectToOrient", &OrientOnDirection::_objectToOrient)
      .Field("previousPosition", &OrientOnDirection::previousPosition)
      .Method("FaceLastPosition", &OrientOnDirection::FaceLastPosition);
}

void OrientOnDirection::Start() {
  previousPosition = transform().position();
  InvokeRepeating("FaceLastPosition", 0.f, 0.13f);
}

void OrientOnDirection::FaceLastPosition() {
  // previousPosition still holds the sample from the call before, so the part must be turned
  // before the field is refreshed. With the two lines swapped, it would aim at the object's
  // present position instead.
  if (engine::Transform* t = _objectToOrient.Get()) t->LookAt(previousPosition);
  previousPosition = transform().position();
}

}  // namespace game
