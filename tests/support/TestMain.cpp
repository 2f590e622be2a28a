// The main of every test program: registers the engine's and the game's types once, and gives
// each test a fresh in-memory preference store.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "game/GameTypes.h"

namespace {
class FreshPrefs : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(":memory:"));
  }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPrefs);
  return RUN_ALL_TESTS();
}
