// The asset loader works within its bounds whatever the data: nesting of objects, of field values
// and of templates, and the number of objects one load makes, each end in an error that names the
// file instead of a crash or a runaway load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

struct LoaderLimitsTest : testing_support::WorldTest {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("varndel-limits-" + std::to_string(getpid()));
  LoaderLimitsTest() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "templates");
    Resources::SetRoot(root);
  }
  ~LoaderLimitsTest() override {
    Resources::SetRoot(VARNDEL_ASSET_DIR);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root / "templates" / (name + ".json")) << text;
  }
  std::string LoadError(const std::string& name) {
    std::string error;
    EXPECT_FALSE(Resources::TryLoad<Template>(name, error)) << name;
    return error;
  }
};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(LoaderLimitsTest, DeepNestingInOneFileIsRefused) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"DeepChildren", Repeat("{\"name\": \"a\", \"children\": [", 20000) + "{}" + Repeat("]}", 20000)},
      {"DeepValue", "{\"name\": \"v\", \"position\": " + Repeat("[", 100000) + Repeat("]", 100000) + "}"},
      // A brace inside a text is no nesting: this file is shallow and merely has an odd name.
      {"BracesInText", "{\"name\": \"" + Repeat("[{", 300) + "\\\"\"}"},
  };
  for (const Case& c : cases) Write(c.name, c.text);
  EXPECT_NE(LoadError("DeepChildren").find("templates/DeepChildren.json: values nested more than 256 deep"),
            std::string::npos);
  EXPECT_NE(LoadError("DeepValue").find("nested more than 256 deep"), std::string::npos);
  std::string error;
  auto odd = Resources::TryLoad<Template>("BracesInText", error);
  ASSERT_TRUE(odd) << error;
  EXPECT_EQ(odd->root.name, Repeat("[{", 300) + "\"");
}

TEST_F(LoaderLimitsTest, ChainsOfTemplatesAreBounded) {
  // 5,000 templates, each the parent of the next.
  Write("Chain0", "{\"name\": \"c\"}");
  for (int i = 1; i < 5000; ++i)
    Write("Chain" + std::to_string(i), "{\"parent\": \"Chain" + std::to_string(i - 1) + "\"}");
  EXPECT_NE(LoadError("Chain4999").find("nested more than 64 deep"), std::string::npos);
  std::string error;
  EXPECT_TRUE(Resources::TryLoad<Template>("Chain40", error)) << "a short chain loads: " << error;

  // Each file within the nesting bound, each holding an instance of the one before: a deep tree.
  Write("Tall0", "{\"name\": \"t\"" + Repeat(", \"children\": [{\"name\": \"t\"", 119) + Repeat("}]", 119) + "}");
  Write("Tall1", "{\"name\": \"u\", \"children\": [{\"name\": \"x\", \"children\": [{\"template\": \"Tall0\"}]}]}");
  Write("Tall2", "{\"name\": \"w\", \"children\": " + Repeat("[{\"name\": \"y\", \"children\": ", 60) +
                     "[{\"template\": \"Tall1\"}]" + Repeat("}]", 60) + "}");
  Write("Tall3", "{\"name\": \"z\", \"children\": " + Repeat("[{\"name\": \"y\", \"children\": ", 100) +
                     "[{\"template\": \"Tall2\"}]" + Repeat("}]", 100) + "}");
  EXPECT_TRUE(Resources::TryLoad<Template>("Tall2", error)) << error;  // 183 levels
  EXPECT_NE(LoadError("Tall3").find("objects nested more than 256 deep"), std::string::npos);
}

TEST_F(LoaderLimitsTest, FanOutStopsAtTheObjectBudget) {
  // Each template holds two instances of the one before: 2^19 objects in the last.
  Write("Fan0", "{\"name\": \"f\"}");
  for (int i = 1; i < 19; ++i) {
    const std::string prev = "\"Fan" + std::to_string(i - 1) + "\"";
    Write("Fan" + std::to_string(i), "{\"name\": \"f\", \"children\": [{\"name\": \"a\", \"template\": " + prev +
                                         "}, {\"name\": \"b\", \"template\": " + prev + "}]}");
  }
  EXPECT_NE(LoadError("Fan18").find("more than 100000 objects in one load"), std::string::npos);
  std::string error;
  auto fine = Resources::TryLoad<Template>("Fan10", error);
  ASSERT_TRUE(fine) << error;
  EXPECT_EQ(fine->root.children.size(), 2u);
}

}  // namespace
