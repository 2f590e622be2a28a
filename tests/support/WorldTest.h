// A fixture with a fresh world (the current one while the test runs) and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : world(std::make_unique<engine::World>(12345)) {}
  engine::World& w() { return *world; }
  /// Steps `frames` frames of the world's frame time.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) world->Step();
  }
  engine::LogCapture log;
  std::unique_ptr<engine::World> world;
};

}  // namespace testing_support
