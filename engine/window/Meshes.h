// The built-in meshes that renderers and stand-in shapes draw: triangle lists with normals and
// texture coordinates, in the object's own space.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class MeshKind { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kMeshKinds = 6;

struct MeshVertex {
  Vector3 position{0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0};
};

/// Cube: 1 m on each side; Sphere: radius 0.5; Capsule and Cylinder: radius 0.5, 2 m tall along Y;
/// Plane: 10 x 10 m in XZ facing up; Quad: 1 x 1 m in XY facing -Z. All centred on the origin.
const std::vector<MeshVertex>& BuiltInMesh(MeshKind kind);
/// The shape a mesh name stands for ("Cube", "Sphere", ...); other names, models among them, draw
/// as a capsule when they name a character and as a cube otherwise.
MeshKind MeshKindOf(std::string_view meshName);
/// Whether `meshName` is one of the built-in shapes itself ("Cube", "Sphere", "Capsule",
/// "Cylinder", "Plane", "Quad", any case) rather than a model.
bool IsBuiltInMeshName(std::string_view meshName);

}  // namespace engine
