// The loader's further roots: the tests' own assets (tests/assets, added by every test program's
// main) are found after the main root, never in place of it, and listed with it once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"

using namespace engine;

namespace {

TEST(SearchRootTest, FurtherRootsAnswerOnlyWhatTheMainRootLacks) {
  ASSERT_EQ(Resources::Root(), std::filesystem::path(VARNDEL_ASSET_DIR));
  EXPECT_TRUE(Resources::Exists<Scene>("Game")) << "a shipped scene";
  EXPECT_TRUE(Resources::Exists<Scene>("Demo")) << "a scene of the tests' own root";
  EXPECT_FALSE(Resources::Exists<Scene>("NoSuchScene"));

  // A main root that holds a scene of the same name wins; the further root still fills the gaps.
  const auto main = std::filesystem::temp_directory_path() / ("varndel-search-root-" + std::to_string(::getpid()));
  std::filesystem::create_directories(main / "scenes");
  std::ofstream(main / "scenes" / "Demo.json") << R"({"objects": []})";
  Resources::SetRoot(main);
  std::string error;
  auto demo = Resources::TryLoad<Scene>("Demo", error);
  ASSERT_TRUE(demo) << error;
  EXPECT_TRUE(demo->roots.empty()) << "the main root's file, not the tests' demo scene";
  EXPECT_FALSE(Resources::Exists<Scene>("Game"));
  EXPECT_TRUE(Resources::Exists<Scene>("SoldiersProof"));
  const auto listed = Resources::List<Scene>();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "Demo"), 1);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "SoldiersProof"), 1);

  Resources::SetRoot(VARNDEL_ASSET_DIR);
  std::filesystem::remove_all(main);
}

}  // namespace
