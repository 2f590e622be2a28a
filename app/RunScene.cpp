/*
 * Runs one scene without a window for a fixed number of frames and reports the game time that
 * passed. The input file is parsed and checked against the run's length before the scene loads, so
 * a bad script stops the run early. Type registration lives here too and is shared with the other
 * runners, which call it before loading a scene.
 */
#include "app/RunScene.h"

#include <ostream>

#include "app/Cli.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "game/GameTypes.h"

namespace varndel {

void RegisterEverything() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
}

int RunScene(const RunSceneOptions& options, std::ostream& out, std::ostream& err) {
  RegisterEverything();
  if (!options.assetDir.empty()) engine::Resources::SetRoot(options.assetDir);

  // Everything the scene logs goes to the output as it happens.
  auto previous = engine::Debug::SetSink([&](engine::LogLevel level, std::string_view line) {
    (level == engine::LogLevel::Info ? out : err) << line << '\n';
  });
  struct Restore {
    engine::Debug::Sink sink;
    ~Restore() { engine::Debug::SetSink(std::move(sink)); }
  } restore{std::move(previous)};

  engine::World world(options.seed);
  auto& scenes = world.Module<engine::SceneManager>();
  if (!engine::Resources::Exists<engine::Scene>(options.scene)) {
    err << "varndel run: no scene '" << options.scene << "' in " << engine::Resources::Root().string() << "/scenes\n";
    return kMissingAsset;
  }
  engine::InputScript script;
  if (!options.inputFile.empty()) {
    auto parsed = engine::InputScript::Load(options.inputFile);
    if (!parsed.ok) {
      err << "varndel run: " << parsed.error << '\n';
      return kUsage;
    }
    script = std::move(parsed.script);
  }
  // Adding a half rounds to the nearest frame: a quotient of 599.9999 gives 600, where plain
  // truncation would lose one.
  const int64_t frames = static_cast<int64_t>(options.seconds / kFrameSeconds + 0.5);
  // Frames count from 0, so in a run of 600 an event on frame 600 is refused and 599 is the last
  // accepted.
  if (script.LastFrame() >= frames) {
    err << "varndel run: " << options.inputFile << ": an event falls on frame " << script.LastFrame()
        << ", beyond the run's " << frames << " frames (0 to " << frames - 1 << ")\n";
    return kUsage;
  }
  // The store is chosen before the scene loads, so anything that reads preferences during loading
  // sees the right one.
  if (options.prefsFile.empty()) engine::Prefs::UseDefaultFile();
  else engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(options.prefsFile));
  if (!scenes.LoadNow(options.scene)) {
    err << "varndel run: scene '" << options.scene << "' failed to load (see above)\n";
    return kMissingAsset;
  }
  // Frame 0 of the script is the first frame after the scene has loaded.
  if (!script.empty()) world.Module<engine::InputModule>().Play(script);
  world.frameTime = static_cast<float>(kFrameSeconds);
  for (int64_t i = 0; i < frames; ++i) world.Step();
  out << "ran scene '" << options.scene << "' for " << frames << " frames (" << world.clock().time
      << " s of game time)\n";
  return kOk;
}

}  // namespace varndel
