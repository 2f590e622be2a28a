// Swaps a melee weapon's mesh for its bloodied one after the first hit.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/MeshFilter.h"

namespace game {

class BloodyMesh : public engine::Component {
 public:
  engine::Ref<engine::MeshFilter> _meshFilter;
  std::string _mesh;        ///< mesh name
  std::string _meshBloody;  ///< mesh name

  void Start() override;
  void SetBloody();
  static void Reflect(engine::Reflector<BloodyMesh>& r);
};

}  // namespace game
