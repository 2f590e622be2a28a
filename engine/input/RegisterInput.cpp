// The component types of this folder, registered in a fixed order. Input has no components:
// its state lives in InputModule.
#include "engine/EngineTypes.h"

namespace engine {

void RegisterInputTypes() {}

}  // namespace engine
