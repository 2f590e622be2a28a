// The command-line test program's type registration: everything the game registers, and the
// components of the tests' own scenes (the demo scene's listener).
#include "app/RunScene.h"
#include "support/TestSceneTypes.h"
#include "support/TypesRegistration.h"

static testing_support::TypesRegistration reg{varndel::RegisterEverything, testing_support::RegisterTestSceneTypes};
