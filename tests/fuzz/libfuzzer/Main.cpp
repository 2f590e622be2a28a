// The libFuzzer entry for one loader, chosen when built (VARNDEL_FUZZ_KIND: templates, scenes or
// input). scripts/fuzz builds and runs these with clang; a loader that crashes, hangs or refuses
// an input without a word stops the run and leaves the input under build/fuzz/crashes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "fuzz/FuzzTargets.h"
#include "game/GameTypes.h"

namespace {
std::unique_ptr<fuzz::FuzzAssets> assets;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::RegisterCoreTypes();
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(":memory:"));
  assets = std::make_unique<fuzz::FuzzAssets>();
  std::atexit([] { assets.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view kind = VARNDEL_FUZZ_KIND;
  const std::string fault = kind == "templates" ? assets->Template(text)
                            : kind == "scenes"  ? assets->Scene(text)
                                                : fuzz::InputScript(text);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s loader: %s\n", VARNDEL_FUZZ_KIND, fault.c_str());
    std::abort();
  }
  return 0;
}
