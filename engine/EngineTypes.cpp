/*
 * Runs the folders' registration functions one after another, core first and net last, behind a
 * single call.
 */
#include "engine/EngineTypes.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterCoreTypes();
  RegisterPhysicsTypes();
  RegisterNavTypes();
  RegisterAnimTypes();
  RegisterMediaTypes();
  RegisterRenderTypes();
  RegisterInputTypes();
  RegisterUiTypes();
  RegisterPlatformTypes();
  RegisterNetTypes();
}

}  // namespace engine
