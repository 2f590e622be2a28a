// The asset loader works within its bounds whatever the data: nesting of objects, of field values
// and of templates, the number of objects one load makes, and every number against the field it
// goes into, each end in an error that names the file instead of a crash, a runaway load or a
// silently changed value.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Feeds the template loader JSON that is too deep, too large or out of range and checks that it
// answers with an error. The fixture points Resources at a temporary root; tests write files below
// it and load them by name, reading the error text on failure. Ranged is a component whose fields
// cover the number kinds, and it is registered so that the JSON can name it. Beside most limits a
// smaller case must still load, which shows that the bound does not refuse ordinary data.
enum class Gait { Walk, Run };
// Two names make 0 and 1 the numbers a Gait field takes; the table below expects 2 and -1 to be
// refused.
VARNDEL_ENUM_NAMES(Gait, "Walk", "Run")

// One field of every number kind, and fields with the values they allow.
class Ranged : public Component {
 public:
  int lives = 1;
  int64_t total = 0;
  uint8_t shade = 0;
  float speed = 1;
  double span = 1;
  Gait gait = Gait::Walk;
  Vector3 offset{0};
  MessageArg arg;
  int price = 1;
  // The limit given in Reflect applies to each element, and the error names the element's index,
  // as in "[1] 201".
  std::vector<int> counts;
  float interval = 1;
  // Ties the JSON field names to the members. Limits include their ends: a price of 1 and counts
  // of 0 and 200 load, while 0 and 201 do not.
  static void Reflect(Reflector<Ranged>& r) {
    r.Field("lives", &Ranged::lives)
        .Field("total", &Ranged::total)
        .Field("shade", &Ranged::shade)
        .Field("speed", &Ranged::speed)
        .Field("span", &Ranged::span)
        .Field("gait", &Ranged::gait)
        .Field("offset", &Ranged::offset)
        .Field("arg", &Ranged::arg)
        .Field("price", &Ranged::price, AtLeast(1))
        .Field("counts", &Ranged::counts, Between(0, 200))
        .Field("interval", &Ranged::interval, Between(0.01, 60));
  }
};
void RegisterRanged() { TypeRegistry::Instance().Register<Ranged>("Ranged"); }
// An object at namespace scope, so the registration function is handed over before main runs the
// tests.
testing_support::TypesRegistration reg{RegisterRanged};

struct LoaderLimitsTest : testing_support::WorldTest {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("varndel-limits-" + std::to_string(getpid()));
  LoaderLimitsTest() {
    // Clears what an earlier process with the same id may have left behind, so a test sees only
    // the files it writes.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "templates");
    Resources::SetRoot(root);
  }
  ~LoaderLimitsTest() override {
    // GoogleTest builds a new fixture for each test, so the shared root is put back each time,
    // before its temporary folder goes.
    Resources::SetRoot(VARNDEL_ASSET_DIR);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes when the statement ends, so the file is complete for
    // the load that follows.
    std::ofstream(root / "templates" / (name + ".json")) << text;
  }
  std::string LoadError(const std::string& name) {
    std::string error;
    // ASSERT cannot be used in a function that returns a value. After an unexpected success the
    // error text is still returned, and the caller's search in it fails as well.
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
  // Each repeat in DeepChildren opens an object and an array, so 20000 repeats nest about 40000
  // values. DeepValue puts its 100000 levels into a single field.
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
  // The name ends in an escaped quote, so a depth count that took it for the end of the text would
  // misread what follows.
  EXPECT_EQ(odd->root.name, Repeat("[{", 300) + "\"");
}

TEST_F(LoaderLimitsTest, ChainsOfTemplatesAreBounded) {
  // 5,000 templates, each the parent of the next.
  Write("Chain0", "{\"name\": \"c\"}");
  for (int i = 1; i < 5000; ++i)
    Write("Chain" + std::to_string(i), "{\"parent\": \"Chain" + std::to_string(i - 1) + "\"}");
  // The long chain is tried first; Chain40 is part of it and has to load even after that failure.
  EXPECT_NE(LoadError("Chain4999").find("nested more than 64 deep"), std::string::npos);
  std::string error;
  EXPECT_TRUE(Resources::TryLoad<Template>("Chain40", error)) << "a short chain loads: " << error;

  // Each file within the nesting bound, each holding an instance of the one before: a deep tree.
  Write("Tall0", "{\"name\": \"t\"" + Repeat(", \"children\": [{\"name\": \"t\"", 119) + Repeat("}]", 119) + "}");
  Write("Tall1", "{\"name\": \"u\", \"children\": [{\"name\": \"x\", \"children\": [{\"template\": \"Tall0\"}]}]}");
  // Levels add up through the instances: Tall1 has 2 + 120 = 122, and Tall2 has 1 + 60 + 122 =
  // 183.
  Write("Tall2", "{\"name\": \"w\", \"children\": " + Repeat("[{\"name\": \"y\", \"children\": ", 60) +
                     "[{\"template\": \"Tall1\"}]" + Repeat("}]", 60) + "}");
  // 1 + 100 + 183 gives 284 levels of objects, although this file alone nests only about 200
  // values. So the limit must be checked on the assembled tree too.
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
  // Fan10 comes to 2047 objects, far below the budget. It loads after the refused Fan18, so the
  // count must start anew with each load.
  auto fine = Resources::TryLoad<Template>("Fan10", error);
  ASSERT_TRUE(fine) << error;
  EXPECT_EQ(fine->root.children.size(), 2u);
}

TEST_F(LoaderLimitsTest, NumbersOutsideTheirFieldAreRefusedByName) {
  struct Case {
    const char* field;
    // Raw JSON pasted into the file, so it can be an array as well as a number.
    const char* value;
    const char* says;  // "" : the value loads
  };
  // Many rows sit on either side of a limit, or are values that a plain conversion would change
  // silently. Cut to 32 bits, 4294967296 becomes 0; 18446744073709551615 read as a signed 64-bit
  // number is -1; in 8 bits 256 becomes 0 and -1 becomes 255. 3.0 is accepted for an int because
  // it is whole, 2.5 is not. 3.4e38 is just under the largest float and 1e39 is above it.
  const Case cases[] = {
      {"lives", "2147483647", ""},
      {"lives", "2147483648", "2147483648 is too large for the field"},
      {"lives", "-2147483649", "too large for the field"},
      {"lives", "4294967296", "too large for the field"},
      {"lives", "3.0", ""},
      {"lives", "2.5", "expected a whole number"},
      {"lives", "1e300", "too large for the field"},
      {"total", "9223372036854775807", ""},
      {"total", "9223372036854775808", "too large for the field"},
      {"total", "18446744073709551615", "too large for the field"},
      {"shade", "255", ""},
      {"shade", "256", "256 does not fit the field"},
      {"shade", "-1", "does not fit the field"},
      {"speed", "3.4e38", ""},
      {"speed", "1e39", "too large for the field"},
      {"span", "1e308", ""},
      {"gait", "1", ""},
      {"gait", "2", "2 is not one of the field's values"},
      {"gait", "-1", "not one of the field's values"},
      {"offset", "[1, 1e39, 0]", "too large for the field"},
      {"arg", "2147483648", "too large for a message"},
      {"arg", "1e39", "too large for the field"},
      {"price", "1", ""},
      {"price", "0", "0 is less than the least allowed, 1"},
      {"price", "-5", "-5 is less than the least allowed, 1"},
      {"counts", "[0, 200, 3]", ""},
      {"counts", "[0, 201]", "[1] 201 is outside the allowed 0 to 200"},
      {"interval", "0", "0 is outside the allowed 0.01 to 60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    // The raw string ends with an opening quote that the next piece closes: lives and 2.5 give
    // "lives": 2.5. The component sits on the child, so the error has to name Gunner and not just
    // the root.
    Write("Ranged", std::string(R"({"name": "Squad", "children": [{"name": "Gunner", "components": [{"type": "Ranged", ")") +
                        c.field + "\": " + c.value + "}]}]}");
    // Each row rewrites the same file under the same name; with the cache kept, a load could
    // return an earlier row's template.
    Resources::ClearCache();
    std::string error;
    const bool loaded = Resources::TryLoad<Template>("Ranged", error) != nullptr;
    if (*c.says == '\0') {
      EXPECT_TRUE(loaded) << error;
      continue;
    }
    ASSERT_FALSE(loaded);
    // The parts are looked for one by one, so their order in the message is free.
    for (const char* part : {"templates/Ranged.json", "'Gunner'", "'Ranged'", c.field, c.says})
      EXPECT_NE(error.find(part), std::string::npos) << error << "\n  lacks: " << part;
  }
}

TEST_F(LoaderLimitsTest, NumbersThatLoadKeepTheirValue) {
  Write("Kept", R"({"name": "k", "components": [{"type": "Ranged", "lives": 3.0, "total": 9223372036854775807,
                   "shade": 255, "price": 7, "counts": [0, 200]}]})");
  std::string error;
  auto t = Resources::TryLoad<Template>("Kept", error);
  ASSERT_TRUE(t) << error;
  auto* r = Instantiate(*t)->GetComponent<Ranged>();
  EXPECT_EQ(r->lives, 3);
  // A double cannot hold this value exactly, so it arrives intact only if the number stays an
  // integer all the way.
  EXPECT_EQ(r->total, INT64_MAX);
  EXPECT_EQ(r->shade, 255);
  EXPECT_EQ(r->price, 7);
  EXPECT_EQ(r->counts, (std::vector<int>{0, 200}));
}

}  // namespace
