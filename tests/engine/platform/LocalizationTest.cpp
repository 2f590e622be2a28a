// Localization: the shipped language file, missing keys, and switching to a language that is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/EngineTypes.h"
#include "support/TypesRegistration.h"

// Looks texts and textures up through Localization, with tables from three sources: the shipped
// files, tables added to Resources in memory, and JSON files written to a scratch root. The
// current language and the resource cache are static state, so the base fixture clears both before
// and after each test. Most tests first set a language that works and then check what a miss or a
// failed switch leaves behind.
static testing_support::TypesRegistration reg{engine::RegisterPlatformTypes};

namespace {

using engine::Localization;

// Fills only the texts, so a texture lookup in such a table is bound to miss.
std::shared_ptr<engine::LanguageTable> Table(std::unordered_map<std::string, std::string> texts) {
  auto t = std::make_shared<engine::LanguageTable>();
  t->texts = std::move(texts);
  return t;
}

class LocalizationTest : public ::testing::Test {
 protected:
  // Cleared here as well as in the destructor, so a test does not depend on what ran before it in
  // the same process.
  LocalizationTest() {
    engine::Resources::ClearCache();
    Localization::Reset();
  }
  ~LocalizationTest() override {
    Localization::Reset();
    engine::Resources::ClearCache();
  }
  engine::LogCapture log;
};

TEST_F(LocalizationTest, ShippedEnglishGivesTextsAndTextures) {
  ASSERT_TRUE(Localization::SetLanguage("EN"));
  EXPECT_EQ(Localization::CurrentLanguage(), "EN");
  EXPECT_EQ(Localization::GetText("menu.play"), "Play");
  EXPECT_EQ(Localization::GetTexture("battle.victory"), "Banners/VictoryEN");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalizationTest, EveryShippedLanguageFileLoads) {
  const auto codes = engine::Resources::List<engine::LanguageTable>();
  // Also guards the loop below, which would pass without checking anything if the list were empty.
  EXPECT_NE(std::find(codes.begin(), codes.end(), "EN"), codes.end());
  for (const auto& code : codes) {
    std::string error;
    EXPECT_TRUE(engine::Resources::TryLoad<engine::LanguageTable>(code, error)) << error;
  }
}

// Reset in the fixture leaves no language chosen, so the lookup itself has to bring in the
// default.
TEST_F(LocalizationTest, FirstTextWithoutALanguageUsesTheDefault) {
  EXPECT_EQ(Localization::GetText("menu.quit"), "Quit");
  EXPECT_EQ(Localization::CurrentLanguage(), Localization::kDefaultLanguage);
}

TEST_F(LocalizationTest, MissingKeyGivesTheKeyAndLogsOncePerLanguage) {
  engine::Resources::Add("XA", Table({{"hello", "Hello"}}));
  engine::Resources::Add("XB", Table({{"hello", "Hallo"}}));
  ASSERT_TRUE(Localization::SetLanguage("XA"));
  EXPECT_EQ(Localization::GetText("menu.nothing"), "menu.nothing");
  EXPECT_EQ(Localization::GetText("menu.nothing"), "menu.nothing");
  EXPECT_EQ(Localization::GetTexture("hello"), "hello");  // a text is not a texture
  // Counted before the switch to XB, because the same key is logged once more there and the total
  // would then be two.
  EXPECT_EQ(log.Count("'menu.nothing'"), 1);
  EXPECT_EQ(log.Count("no texture for 'hello'"), 1);

  ASSERT_TRUE(Localization::SetLanguage("XB"));
  EXPECT_EQ(Localization::GetText("hello"), "Hallo");
  EXPECT_EQ(Localization::GetText("menu.nothing"), "menu.nothing");
  EXPECT_EQ(log.Count("'menu.nothing' in language 'XB'"), 1);
}

// The logged field is a fragment of the expected message, which must turn up exactly once.
struct BadLanguage {
  const char* code;
  const char* logged;
};

class KeepsPreviousLanguage : public LocalizationTest, public ::testing::WithParamInterface<BadLanguage> {};

TEST_P(KeepsPreviousLanguage, WhenTheNewOneCannotBeUsed) {
  engine::Resources::Add("XA", Table({{"hello", "Hello"}}));
  // There has to be a working language first, otherwise nothing could be kept.
  ASSERT_TRUE(Localization::SetLanguage("XA"));
  EXPECT_FALSE(Localization::SetLanguage(GetParam().code));
  EXPECT_EQ(Localization::CurrentLanguage(), "XA");
  EXPECT_EQ(Localization::GetText("hello"), "Hello");
  EXPECT_EQ(log.Count(GetParam().logged), 1);
  EXPECT_EQ(log.Count("keeping 'XA'"), 1);
}

// ZZ is well formed but has no table, so it fails at loading. The other three are refused as
// codes: a code becomes part of a file name, as in lang/FR.json, so an empty one, a path or an
// added extension does not pass.
INSTANTIATE_TEST_SUITE_P(Codes, KeepsPreviousLanguage,
                         ::testing::Values(BadLanguage{"ZZ", "cannot use language 'ZZ'"},
                                           BadLanguage{"", "bad language code ''"},
                                           BadLanguage{"../lang/EN", "bad language code"},
                                           BadLanguage{"EN.json", "bad language code"}));

// Files written to a scratch asset root, to see what the loader makes of bad ones.
class LanguageFileTest : public LocalizationTest {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder.
  LanguageFileTest() : root(std::filesystem::temp_directory_path() / ("varndel_lang_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root / "lang");
    // Saved before SetRoot replaces it, so the destructor can put it back.
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root);
  }
  ~LanguageFileTest() override {
    // The root is restored before the folder is deleted. The base destructor runs after this one
    // and clears the cache, so no table from the scratch files reaches a later test.
    engine::Resources::SetRoot(previousRoot);
    std::filesystem::remove_all(root);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // loads it.
  void Write(const std::string& code, const std::string& text) { std::ofstream(root / "lang" / (code + ".json")) << text; }
  std::filesystem::path root, previousRoot;
};

// The four bad files fail in different ways: a number where a text belongs, an unknown field, an
// array at the top level and JSON that breaks off. FR is loaded first so the last two checks can
// show that none of the failures disturbed it.
TEST_F(LanguageFileTest, BadFilesAreRefusedWithFileAndKeyNamed) {
  Write("FR", R"({"text": {"menu.play": "Jouer"}, "textures": {"battle.victory": "Banners/VictoryFR"}})");
  Write("B1", R"({"text": {"menu.play": 3}})");
  Write("B2", R"({"text": {}, "sounds": {}})");
  Write("B3", R"(["menu.play"])");
  Write("B4", R"({"text": )");
  ASSERT_TRUE(Localization::SetLanguage("FR"));
  EXPECT_EQ(Localization::GetTexture("battle.victory"), "Banners/VictoryFR");

  EXPECT_FALSE(Localization::SetLanguage("B1"));
  EXPECT_TRUE(log.Contains("lang/B1.json: text 'menu.play' must be a text, got a whole number"));
  EXPECT_FALSE(Localization::SetLanguage("B2"));
  EXPECT_TRUE(log.Contains("lang/B2.json: unknown field 'sounds'"));
  EXPECT_FALSE(Localization::SetLanguage("B3"));
  EXPECT_TRUE(log.Contains("lang/B3.json"));
  EXPECT_FALSE(Localization::SetLanguage("B4"));
  EXPECT_TRUE(log.Contains("lang/B4.json: not valid JSON"));
  EXPECT_EQ(Localization::CurrentLanguage(), "FR");
  EXPECT_EQ(Localization::GetText("menu.play"), "Jouer");
}

// The scratch lang folder is empty, so even the default cannot load. The second lookup must give
// the key again without logging either message twice.
TEST_F(LanguageFileTest, NoLanguageAtAllStillAnswersWithKeys) {
  EXPECT_EQ(Localization::GetText("menu.play"), "menu.play");
  EXPECT_EQ(Localization::GetText("menu.play"), "menu.play");
  EXPECT_EQ(Localization::CurrentLanguage(), "");
  EXPECT_EQ(log.Count("cannot use language 'EN'"), 1);
  EXPECT_EQ(log.Count("no text for 'menu.play'"), 1);
}

}  // namespace
