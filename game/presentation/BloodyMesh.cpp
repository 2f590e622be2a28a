// Clean and bloodied meshes.
#include "game/presentation/BloodyMesh.h"

#include "engine/core/GameObject.h"

namespace game {

// Puts the clean mesh name on the filter at start and the bloodied one when SetBloody is called.
// Nothing here switches back, and an empty filter reference makes both do nothing.
void BloodyMesh::Reflect(engine::Reflector<BloodyMesh>& r) {
  r.Field("_meshFilter", &BloodyMesh::_meshFilter)
      .Field("_mesh", &BloodyMesh::_mesh)
      .Field("_meshBloody", &BloodyMesh::_meshBloody)
      .Method("SetBloody", &BloodyMesh::SetBloody);
}

void BloodyMesh::Start() {
  if (engine::MeshFilter* f = _meshFilter.Get()) f->mesh = _mesh;
}

void BloodyMesh::SetBloody() {
  if (engine::MeshFilter* f = _meshFilter.Get()) f->mesh = _meshBloody;
}

}  // namespace game
