/*
 * Adds SkirmishDriver and DemoProbe to the one TypeRegistry, each under a string equal to its
 * class name.
 */
#include "support/TestSceneTypes.h"

#include "engine/core/Reflection.h"
#include "support/DemoProbe.h"
#include "support/SkirmishDriver.h"

namespace testing_support {

void RegisterTestSceneTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<SkirmishDriver>("SkirmishDriver");
  r.Register<DemoProbe>("DemoProbe");
}

}  // namespace testing_support
