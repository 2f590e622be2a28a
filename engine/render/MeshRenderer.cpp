// Mesh renderers carry no state of their own beyond Renderer's.
#include "engine/render/MeshRenderer.h"
