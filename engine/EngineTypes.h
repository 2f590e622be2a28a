// Registration of the engine's component types, one function a folder, called at start-up.
#pragma once

namespace engine {

void RegisterCoreTypes();
void RegisterPhysicsTypes();
void RegisterNavTypes();
void RegisterAnimTypes();
void RegisterMediaTypes();
void RegisterRenderTypes();
void RegisterInputTypes();
void RegisterUiTypes();
void RegisterPlatformTypes();
void RegisterNetTypes();

/// All of the above, in a fixed order. Safe to call more than once.
void RegisterEngineTypes();

}  // namespace engine
