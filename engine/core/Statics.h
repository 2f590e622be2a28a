// Statics that go back to their start values between battles run in one process (tests, the battle
// report): each folder registers the resets of its statics once, with its types, and one call puts
// them all back, so no list of statics is kept by hand anywhere else.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Registers `reset` under `name`; registering a name again replaces its reset, keeping its place.
void RegisterStatics(const std::string& name, std::function<void()> reset);
/// Runs every registered reset, in order of registration.
void ResetStatics();
/// The names registered, in order (for tests and the debug dump).
std::vector<std::string> RegisteredStatics();

}  // namespace engine
