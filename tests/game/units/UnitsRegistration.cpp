// The units test program's type registration: engine and game types, and those of the
// tests' own scenes, once.
#include "engine/EngineTypes.h"
#include "game/GameTypes.h"
#include "support/TestSceneTypes.h"
#include "support/TypesRegistration.h"

static testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes,
                                              testing_support::RegisterTestSceneTypes};
