// Mutants of the shipped templates, scenes and input scripts, fed to the loaders the game uses:
// none may crash, hang, or be refused without a word. Run under the sanitizer build in CI. The
// seed and the number of mutants can be set (VARNDEL_FUZZ_SEED, VARNDEL_FUZZ_SCALE) for longer
// hunts; the mutant being tried is kept in fuzz-current-<kind>.txt beside the test, so a crash
// leaves its input behind. Every input that ever broke a loader stays in regressions/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/EngineTypes.h"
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

}  // namespace
