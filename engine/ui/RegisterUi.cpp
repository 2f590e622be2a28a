// The component types of this folder, registered in a fixed order.
#include "engine/EngineTypes.h"
#include "engine/core/Reflection.h"

namespace engine {

void RegisterUiTypes() {}

}  // namespace engine
