// The types this test program needs: the physics components and the tests' own recorders.
#include "PhysicsFixture.h"
#include "engine/EngineTypes.h"
#include "support/TypesRegistration.h"

static testing_support::TypesRegistration physicsTypes{engine::RegisterPhysicsTypes, physics_test::RegisterTestTypes};
