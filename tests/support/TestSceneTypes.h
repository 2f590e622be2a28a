// The components that only the tests' own scenes (tests/assets/scenes) use. A test program that
// loads those scenes names this in its TypesRegistration after the game's types.
#pragma once

namespace testing_support {

void RegisterTestSceneTypes();

}  // namespace testing_support
