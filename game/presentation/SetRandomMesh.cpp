// Random prop mesh.
#include "game/presentation/SetRandomMesh.h"

#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// At start, picks one name from _meshes with the object's own random draw and writes it to the
// mesh filter; an empty list draws nothing and a missing filter leaves the mesh alone.
void SetRandomMesh::Reflect(engine::Reflector<SetRandomMesh>& r) {
  r.Field("_meshFilter", &SetRandomMesh::_meshFilter).Field("_meshes", &SetRandomMesh::_meshes);
}

void SetRandomMesh::Start() {
  if (_meshes.empty()) return;
  const int k = Draws(*this).Index(static_cast<int>(_meshes.size()));
  if (engine::MeshFilter* filter = _meshFilter.Get()) filter->mesh = _meshes[static_cast<size_t>(k)];
}

}  // namespace game
