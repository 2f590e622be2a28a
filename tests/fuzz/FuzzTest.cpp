// Mutants of the shipped templates, scenes and input scripts, fed to the loaders the game uses:
// none may crash, hang, or be refused without a word. Run under the sanitizer build in CI. The
// seed and the number of mutants can be set (VARNDEL_FUZZ_SEED, VARNDEL_FUZZ_SCALE) for longer
// hunts; the mutant being tried is kept in fuzz-current-<kind>.txt beside the test, so a crash
// leaves its input behind. Every input that ever broke a loader stays in regressions/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/Mutator.h"
#include "game/GameTypes.h"
#include "support/TypesRegistration.h"

namespace {

namespace fs = std::filesystem;
testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes};

uint64_t EnvNumber(const char* name, uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

const fs::path kRegressions = fs::path(VARNDEL_FUZZ_DIR) / "regressions";

// Feeds `mutants` mutants of the seed files to `target`, each kept on disk while it runs.
void Hunt(const std::string& kind, const std::vector<fs::path>& seeds, uint64_t mutants,
          const std::function<std::string(const std::string&)>& mutate,
          const std::function<std::string(std::string_view)>& target) {
  ASSERT_FALSE(seeds.empty()) << "no shipped " << kind << " to start from";
  std::vector<std::string> texts;
  for (const auto& s : seeds) texts.push_back(fuzz::ReadFile(s));
  fuzz::RewrittenFile current("fuzz-current-" + kind + ".txt");
  const uint64_t seed = EnvNumber("VARNDEL_FUZZ_SEED", 20261230);
  fuzz::Mutator pick(seed);
  for (uint64_t i = 0; i < mutants; ++i) {
    const size_t from = pick.Below(texts.size());
    const std::string mutant = mutate(texts[from]);
    current.Put(mutant);
    const std::string fault = target(mutant);
    ASSERT_EQ(fault, "") << kind << " mutant " << i << " of " << seeds[from].filename() << " (seed " << seed
                         << "), kept in " << current.path();
  }
  fs::remove(current.path());
}

// A run's mutants per loader, times VARNDEL_FUZZ_SCALE for longer hunts.
uint64_t Mutants(uint64_t perRun) { return perRun * EnvNumber("VARNDEL_FUZZ_SCALE", 1); }

TEST(Fuzz, TemplateMutants) {
  fuzz::FuzzAssets assets;
  fuzz::Mutator m(EnvNumber("VARNDEL_FUZZ_SEED", 20261230) + 1);
  Hunt("template", fuzz::ShippedFiles("templates", ".json"), Mutants(8000),
       [&](const std::string& t) { return m.MutateJson(t); }, [&](std::string_view t) { return assets.Template(t); });
}

TEST(Fuzz, SceneMutants) {
  fuzz::FuzzAssets assets;
  fuzz::Mutator m(EnvNumber("VARNDEL_FUZZ_SEED", 20261230) + 2);
  Hunt("scene", fuzz::ShippedFiles("scenes", ".json"), Mutants(120),
       [&](const std::string& t) { return m.MutateJson(t); }, [&](std::string_view t) { return assets.Scene(t); });
}

TEST(Fuzz, InputScriptMutants) {
  fuzz::Mutator m(EnvNumber("VARNDEL_FUZZ_SEED", 20261230) + 3);
  auto seeds = fuzz::ShippedFiles("input", ".txt");
  seeds.push_back(fs::path(VARNDEL_FUZZ_DIR) / "seeds" / "AllEvents.txt");
  Hunt("input", seeds, Mutants(8000),
       [&](const std::string& t) { return m.MutateLines(t); }, fuzz::InputScript);
}

// Inputs that once broke a loader, one folder a loader.
TEST(Fuzz, RegressionsStayFixed) {
  fuzz::FuzzAssets assets;
  const std::pair<const char*, std::function<std::string(std::string_view)>> targets[] = {
      {"templates", [&](std::string_view t) { return assets.Template(t); }},
      {"scenes", [&](std::string_view t) { return assets.Scene(t); }},
      {"input", fuzz::InputScript},
  };
  for (const auto& [folder, target] : targets) {
    if (!fs::exists(kRegressions / folder)) continue;
    for (const auto& entry : fs::directory_iterator(kRegressions / folder))
      EXPECT_EQ(target(fuzz::ReadFile(entry.path())), "") << entry.path();
  }
}

// The battle's own army with one troop made free, or its scene with a wild formation grid: refused
// at load, naming the field, instead of a buying loop that never ends or a grid that never finishes.
// So is a mistyped or misdirected wired call, instead of a button that does nothing.
TEST(Fuzz, ShippedBattleDataWithAWildValueIsRefused) {
  fuzz::FuzzAssets assets;
  struct Case {
    const char* file;  // shipped, under assets/
    const char* type;  // the component changed: the first of its type
    std::function<void(nlohmann::json&)> change;
    const char* says;
  };
  const Case cases[] = {
      {"templates/Battle/PlayerArmy.json", "CharacterManager",
       [](nlohmann::json& c) { c["troops"][0]["troopCosts"] = 0; }, "troopCosts: 0 is less than the least allowed, 1"},
      {"templates/Battle/PlayerArmy.json", "CharacterManager",
       [](nlohmann::json& c) { c["troops"][1]["troopCosts"] = 4294967296LL; },
       "troopCosts: 4294967296 is too large for the field"},
      {"scenes/Game.json", "FormationButtonsVisuals", [](nlohmann::json& c) { c["columns"] = 2147483647; },
       "'columns': 2147483647 is outside the allowed 0 to 200"},
      {"scenes/Game.json", "Button", [](nlohmann::json& c) { c["onClick"][0]["method"] = "OnBattlePaly"; },
       "field 'onClick': [0] method: no component type has a method 'OnBattlePaly'"},
      {"scenes/Game.json", "Button", [](nlohmann::json& c) { c["onClick"][0]["target"] = "/BattleHud"; },
       "field 'onClick': object '/BattleHud' has no method 'OnBattlePlay'"},
      {"templates/UI/NotificationWindow.json", "Button",
       [](nlohmann::json& c) { c["onClick"][0]["component"] = "RectTransform"; },
       "field 'onClick': object 'Notice' has no RectTransform with a method 'OnButtonOk'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    nlohmann::json data = nlohmann::json::parse(fuzz::ReadFile(fs::path(VARNDEL_ASSET_DIR) / c.file));
    int changed = 0;
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& j) {
      if (j.is_object() && j.value("type", "") == c.type && !changed++) c.change(j);
      if (j.is_structured())
        for (auto& child : j) walk(child);
    };
    walk(data);
    ASSERT_GE(changed, 1) << c.file << " has a " << c.type;
    const bool scene = std::string_view(c.file).starts_with("scenes/");
    const std::string fault = scene ? assets.Scene(data.dump()) : assets.Template(data.dump());
    EXPECT_EQ(fault, "");
    std::string error;
    if (scene) EXPECT_FALSE(engine::Resources::TryLoad<engine::Scene>("FuzzCase", error));
    else EXPECT_FALSE(engine::Resources::TryLoad<engine::Template>("Fuzz/Case", error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
