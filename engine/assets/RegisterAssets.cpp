// The asset kinds of the core.
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"

namespace engine {

void RegisterCoreAssets() {
  RegisterTemplateAssets();
  RegisterSceneAssets();
}

}  // namespace engine
