// The component types of this folder, registered in a fixed order.
#include "engine/EngineTypes.h"
#include "engine/core/Reflection.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavTypes() {
  auto& types = TypeRegistry::Instance();
  types.Register<NavMeshSurface>("NavMeshSurface");
  types.Register<NavMeshObstacle>("NavMeshObstacle");
  types.Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
