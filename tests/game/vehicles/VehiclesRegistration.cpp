// The vehicles test program's type registration: engine and game types, once.
#include "engine/EngineTypes.h"
#include "game/GameTypes.h"
#include "support/TypesRegistration.h"

static testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes};
