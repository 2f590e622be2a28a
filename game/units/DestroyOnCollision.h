// Removes its own object when it touches an object with a given tag, or a wall ahead of it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

class DestroyOnCollision : public engine::Component {
 public:
  std::string _tagName = "RoadItem";
  bool _destroyForwardRoadItems = true;
  bool _destroysWalls = true;

  void OnTriggerEnter(engine::Collider* other) override { CheckCollider(other); }
  void OnTriggerStay(engine::Collider* other) override { CheckCollider(other); }
  void CheckCollider(engine::Collider* other);

  static void Reflect(engine::Reflector<DestroyOnCollision>& r);
};

}  // namespace game
