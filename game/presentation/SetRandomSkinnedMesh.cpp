// Random body mesh, also set from another object's choice.
#include "game/presentation/SetRandomSkinnedMesh.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/presentation/RandomDecoration.h"

namespace game {

// Sets a body's mesh either from its own draw at start or from an index handed in by another
// object; both go through SetSkinnedMesh, which records the choice in Index. With
// _setRandomOnStart off, Start leaves the mesh to that other object.
void SetRandomSkinnedMesh::Reflect(engine::Reflector<SetRandomSkinnedMesh>& r) {
  r.Field("_meshFilter", &SetRandomSkinnedMesh::_meshFilter)
      .Field("_meshes", &SetRandomSkinnedMesh::_meshes)
      .Field("Index", &SetRandomSkinnedMesh::Index)
      .Field("_setRandomOnStart", &SetRandomSkinnedMesh::_setRandomOnStart);
}

void SetRandomSkinnedMesh::Start() {
  if (!_setRandomOnStart || _meshes.empty()) return;
  SetSkinnedMesh(Draws(*this).Index(static_cast<int>(_meshes.size())));
}

void SetRandomSkinnedMesh::SetSkinnedMesh(int index) {
  // Recorded before the checks, so Index keeps the request even when there is no filter or no such
  // mesh.
  Index = index;
  engine::MeshFilter* filter = _meshFilter.Get();
  if (!filter) return;
  if (index < 0 || index >= static_cast<int>(_meshes.size())) {
    engine::Debug::LogOnce("randommesh:" + name(),
                           "SetRandomSkinnedMesh on '" + name() + "': no mesh " + std::to_string(index));
    return;
  }
  filter->mesh = _meshes[static_cast<size_t>(index)];
}

}  // namespace game
