// Draws the mesh of the object's MeshFilter with the renderer's materials.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {};

}  // namespace engine
