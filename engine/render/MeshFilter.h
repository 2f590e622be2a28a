// Names the mesh that the object's MeshRenderer draws.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  std::string mesh;  ///< mesh name, "" for none

  static void Reflect(Reflector<MeshFilter>& r);
};

}  // namespace engine
