// Mesh filters.
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshFilter::Reflect(Reflector<MeshFilter>& r) { r.Field("mesh", &MeshFilter::mesh); }

}  // namespace engine
