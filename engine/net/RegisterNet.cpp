// The component types of this folder, registered in a fixed order.
#include "engine/EngineTypes.h"
#include "engine/core/Reflection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkManager.h"

namespace engine {

void RegisterNetTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<NetworkIdentity>("NetworkIdentity");
  r.Register<NetworkManager>("NetworkManager");
}

}  // namespace engine
