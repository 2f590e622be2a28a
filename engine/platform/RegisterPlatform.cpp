// The component types and asset kinds of this folder, registered in a fixed order.
#include "engine/EngineTypes.h"
#include "engine/core/Statics.h"
#include "engine/platform/LanguageTable.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Services.h"

namespace engine {

void RegisterPlatformTypes() {
  RegisterLanguageAssets();
  RegisterStatics("Localization", StaticsScope::Process, &Localization::Reset);
  RegisterStatics("Services", StaticsScope::Process, &Services::Reset);
}

}  // namespace engine
