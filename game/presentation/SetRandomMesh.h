// Gives a prop one mesh chosen at random.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshFilter.h"

namespace game {

class SetRandomMesh : public engine::Component {
 public:
  engine::Ref<engine::MeshFilter> _meshFilter;
  std::vector<std::string> _meshes;  ///< mesh names

  void Start() override;
  static void Reflect(engine::Reflector<SetRandomMesh>& r);
};

}  // namespace game
