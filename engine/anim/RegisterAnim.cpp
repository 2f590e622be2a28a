// The component types of this folder, registered in a fixed order, and the clip set asset kind.
#include "engine/EngineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipSet.h"
#include "engine/core/Reflection.h"

namespace engine {

void RegisterAnimTypes() {
  Resources::RegisterKind<ClipSet>("anims", LoadClipSet);
  auto& r = TypeRegistry::Instance();
  r.Register<Animation>("Animation");
  r.Register<Animator>("Animator");
}

}  // namespace engine
