// The component types of the core, registered in a fixed order.
#include "engine/EngineTypes.h"
#include "engine/core/Transform.h"

namespace engine {

void RegisterCoreAssets();

void RegisterCoreTypes() {
  RegisterCoreAssets();
  auto& r = TypeRegistry::Instance();
  r.Register<Transform>("Transform");
}

}  // namespace engine
