// Obstacle volumes: their world footprint, and the rebuild or steering entry they cause.
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

namespace engine {

// Only a box follows the object's full rotation. All eight corners go through the transform, so a
// tilted box becomes an upright prism around its shadow on the ground and its whole height range.
// The other shape stays upright however the object is turned, with just its centre and scale taken
// from the transform.
void NavMeshObstacle::AppendTo(NavMeshInput& input) const {
  const Transform& t = transform();
  if (shape == NavMeshObstacleShape::Box) {
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> corners;
    NavMeshInput::Prism p;
    // Inverted bounds, so the first corner sets both.
    p.minY = 1e30f;
    p.maxY = -1e30f;
    for (int i = 0; i < 8; ++i) {
      // The low three bits of i pick the sides: i = 5 (binary 101) gives +x, -y, +z.
      const Vector3 local = center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
      const Vector3 w = t.TransformPoint(local);
      corners.push_back(w);
      p.minY = std::min(p.minY, w.y);
      p.maxY = std::max(p.maxY, w.y);
    }
    p.footprint = ConvexHullXZ(corners);
    input.prisms.push_back(std::move(p));
  } else {
    NavMeshInput::Cylinder c;
    c.radius = footprintRadius();
    c.height = worldHeight();
    // The cylinder is centred on `center` but its input wants the foot: height 2 at y scale 1.5 is
    // 3 units tall, so the base lies 1.5 below the world centre.
    c.base = worldCenter() - Vector3(0, c.height * 0.5f, 0);
    input.cylinders.push_back(c);
  }
}

Vector3 NavMeshObstacle::worldCenter() const { return transform().TransformPoint(center); }

// Absolute scales keep a mirrored object's radius positive. The capsule takes the larger
// horizontal scale; the box takes half its ground diagonal, so a 3 x 4 box at scale 1 gives 2.5.
float NavMeshObstacle::footprintRadius() const {
  const Vector3 ls = transform().lossyScale();
  const Vector3 s(std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z));
  if (shape == NavMeshObstacleShape::Capsule) return radius * std::max(s.x, s.z);
  return 0.5f * std::sqrt(size.x * s.x * size.x * s.x + size.z * s.z * size.z * s.z);
}

float NavMeshObstacle::worldHeight() const {
  const float sy = std::fabs(transform().lossyScale().y);
  return (shape == NavMeshObstacleShape::Capsule ? height : size.y) * sy;
}

void NavMeshObstacle::OnEnable() { world().Module<NavMesh>().AddObstacle(*this); }

void NavMeshObstacle::OnDisable() {
  // Unlike OnEnable, this accepts a world that has no navigation mesh.
  if (NavMesh* nav = world().FindModule<NavMesh>()) nav->RemoveObstacle(*this);
}

void NavMeshObstacle::Reflect(Reflector<NavMeshObstacle>& r) {
  r.Field("shape", &NavMeshObstacle::shape)
      .Field("center", &NavMeshObstacle::center)
      .Field("size", &NavMeshObstacle::size)
      .Field("radius", &NavMeshObstacle::radius)
      .Field("height", &NavMeshObstacle::height)
      .Field("carving", &NavMeshObstacle::carving);
}

}  // namespace engine
