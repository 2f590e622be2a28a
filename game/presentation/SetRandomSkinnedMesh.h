// Gives a body one mesh chosen at random, and keeps the choice so that a dying soldier's ragdoll
// can show the same.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshFilter.h"

namespace game {

class SetRandomSkinnedMesh : public engine::Component {
 public:
  engine::Ref<engine::MeshFilter> _meshFilter;  ///< the body's mesh holder
  std::vector<std::string> _meshes;             ///< mesh names
  int Index = 0;                                ///< the chosen entry
  bool _setRandomOnStart = true;

  /// Shows entry `index` (another object's choice).
  void SetSkinnedMesh(int index);
  void Start() override;
  static void Reflect(engine::Reflector<SetRandomSkinnedMesh>& r);
};

}  // namespace game
