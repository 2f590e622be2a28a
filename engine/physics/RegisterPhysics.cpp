// The component types of this folder, registered in a fixed order.
#include "engine/EngineTypes.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
  auto& types = TypeRegistry::Instance();
  types.Register<Collider>("Collider");
  types.Register<BoxCollider, Collider>("BoxCollider");
  types.Register<SphereCollider, Collider>("SphereCollider");
  types.Register<CapsuleCollider, Collider>("CapsuleCollider");
  types.Register<Rigidbody>("Rigidbody");
}

}  // namespace engine
