// Marks walkable ground for the navigation mesh: the top face of a box in the object's space.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshSurface final : public Component {
 public:
  Vector3 center{0};             ///< local space
  Vector3 size{600, 0, 400};     ///< local space; the walkable face is the top (+y) face

  /// The walkable face in world space, as the builder takes it.
  NavMeshInput::Quad WorldQuad() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<NavMeshSurface>& r);
};

}  // namespace engine
