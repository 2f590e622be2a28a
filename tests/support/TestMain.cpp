// The main of every test program: registers the core types and whatever the program's own
// sources asked for (TypesRegistration), gives each test a fresh in-memory preference store, and
// lets the loader find the tests' own assets (tests/assets) after the shipped ones.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/Resources.h"
#include "support/TypesRegistration.h"

namespace testing_support {

std::vector<void (*)()>& RegistrationHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

}  // namespace testing_support

namespace {
class FreshPrefs : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(":memory:"));
  }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::RegisterCoreTypes();
  engine::Resources::AddSearchRoot(VARNDEL_TEST_ASSET_DIR);
  for (auto hook : testing_support::RegistrationHooks()) hook();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshPrefs);
  return RUN_ALL_TESTS();
}
