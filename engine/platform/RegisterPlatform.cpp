// The component types and asset kinds of this folder, registered in a fixed order.
#include "engine/EngineTypes.h"
#include "engine/platform/LanguageTable.h"

namespace engine {

void RegisterPlatformTypes() { RegisterLanguageAssets(); }

}  // namespace engine
