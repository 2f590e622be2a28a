// Walkable ground: adding or removing one asks the navigation mesh for a rebuild.
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"

namespace engine {

// The corners run around the edge, (-x,-z), (-x,+z), (+x,+z), (+x,-z), as Quad requires; swapping
// two would cross the outline. The top is found in local space before transforming, so the face
// tilts with the object. The default size gives corners 300 and 200 from the centre.
NavMeshInput::Quad NavMeshSurface::WorldQuad() const {
  const Vector3 h = size * 0.5f;
  const float top = center.y + h.y;
  NavMeshInput::Quad q;
  q.corners[0] = transform().TransformPoint({center.x - h.x, top, center.z - h.z});
  q.corners[1] = transform().TransformPoint({center.x - h.x, top, center.z + h.z});
  q.corners[2] = transform().TransformPoint({center.x + h.x, top, center.z + h.z});
  q.corners[3] = transform().TransformPoint({center.x + h.x, top, center.z - h.z});
  return q;
}

void NavMeshSurface::OnEnable() { world().Module<NavMesh>().RequestRebuild(); }

void NavMeshSurface::OnDisable() {
  // Without a navigation mesh in the world there is nothing to rebuild.
  if (NavMesh* nav = world().FindModule<NavMesh>()) nav->RequestRebuild();
}

void NavMeshSurface::Reflect(Reflector<NavMeshSurface>& r) { r.Field("center", &NavMeshSurface::center).Field("size", &NavMeshSurface::size); }

}  // namespace engine
