// An obstacle volume for the navigation mesh: a box or an upright cylinder in the object's space.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Serialize.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

enum class NavMeshObstacleShape { Box, Capsule };
VARNDEL_ENUM_NAMES(NavMeshObstacleShape, "Box", "Capsule")

class NavMeshObstacle final : public Component {
 public:
  NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
  Vector3 center{0};      ///< local space
  Vector3 size{1, 1, 1};  ///< local space; the box
  float radius = 0.5f;    ///< local units; the cylinder
  float height = 2.f;     ///< local units; the cylinder, centred on `center`
  /// Cut out of the mesh (and rebuilt when added, removed or moved); otherwise agents only
  /// steer around it as around a standing agent of its radius.
  bool carving = true;

  /// Adds this volume, in world space, to a build's input.
  void AppendTo(NavMeshInput& input) const;
  /// World (x, z) centre and radius of the volume's footprint circle, for steering around it.
  Vector3 worldCenter() const;
  float footprintRadius() const;
  float worldHeight() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(Reflector<NavMeshObstacle>& r);
};

}  // namespace engine
