// Draws a mesh deformed by the bones of its animated object.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
 public:
  std::string sharedMesh;  ///< mesh name, "" for none
  bool updateWhenOffscreen = false;

  static void Reflect(Reflector<SkinnedMeshRenderer>& r);
};

}  // namespace engine
