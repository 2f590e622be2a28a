// The windowed runner: window events into input, one world frame of measured time, the scene
// and UI drawn, the sources mixed to the sound device.
#include "app/Play.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <ostream>

#include "app/Cli.h"
#include "app/RunScene.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderModule.h"
#include "engine/window/AudioMixer.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"
#include "game/battle/GameController.h"

namespace varndel {

namespace {

// The game's units, vehicles and ground have no model art; the window shows their collision
// shapes, the enemy's in red.
engine::StandInStyle GameStandIns() {
  engine::StandInStyle s;
  s.byTag["Enemy"] = {0.8f, 0.22f, 0.18f, 1};
  s.byTag["Enemy Castle"] = {0.55f, 0.3f, 0.28f, 1};
  s.byTag["Player Castle"] = {0.3f, 0.38f, 0.6f, 1};
  return s;
}

constexpr int kSampleRate = 44100;

constexpr float kScriptWidth = 1920, kScriptHeight = 1080;

// A script is written for the 1920 x 1080 screen of `varndel run`; the window may be any size.
engine::InputScript ScaledScript(const engine::InputScript& script, int width, int height) {
  const engine::Vector2 k(static_cast<float>(width) / kScriptWidth, static_cast<float>(height) / kScriptHeight);
  engine::InputScript out;
  for (const auto& e : script.entries()) {
    engine::InputEvent ev = e.event;
    ev.position *= k;
    out.Add(e.frame, std::move(ev));
  }
  return out;
}

}  // namespace

std::unique_ptr<PlaySession> PlaySession::Open(const PlayOptions& options, std::ostream& err, int& code) {
  RegisterEverything();
  code = kFailure;
  if (!options.assetDir.empty()) engine::Resources::SetRoot(options.assetDir);
  const std::string scene = options.scene.empty() ? game::GameController::kSceneName : options.scene;
  if (!engine::Resources::Exists<engine::Scene>(scene)) {
    err << "varndel play: no scene '" << scene << "' in " << engine::Resources::Root().string() << "/scenes\n";
    code = kMissingAsset;
    return nullptr;
  }
  engine::InputScript script;
  if (!options.inputFile.empty()) {
    auto parsed = engine::InputScript::Load(options.inputFile);
    if (!parsed.ok) {
      err << "varndel play: " << parsed.error << '\n';
      code = kUsage;
      return nullptr;
    }
    script = std::move(parsed.script);
    if (!options.screenshot.empty() && script.LastFrame() >= options.frames) {
      err << "varndel play: " << options.inputFile << ": an event falls on frame " << script.LastFrame()
          << ", beyond the screenshot's " << options.frames << " frames (0 to " << options.frames - 1 << ")\n";
      code = kUsage;
      return nullptr;
    }
  }
  std::unique_ptr<PlaySession> s(new PlaySession());
  engine::WindowOptions wo;
  wo.width = options.width;
  wo.height = options.height;
  wo.fullscreen = options.fullscreen;
  wo.hidden = options.hidden;
  wo.vsync = !options.hidden;
  std::string error;
  s->window_ = engine::Window::Open(wo, error);
  if (!s->window_) {
    err << "varndel play: " << error << '\n';
    return nullptr;
  }
  s->renderer_ = std::make_unique<engine::GlRenderer>();
  if (!s->renderer_->Init(VARNDEL_FONT_FILE, error)) {
    err << "varndel play: " << error << '\n';
    return nullptr;
  }
  if (options.sound) {
    s->audio_ = engine::AudioOutput::Open(kSampleRate, error);
    if (!s->audio_) err << "varndel play: playing without sound (" << error << ")\n";
  }
  s->mixer_ = std::make_unique<engine::AudioMixer>(kSampleRate);
  if (options.prefsFile.empty()) engine::Prefs::UseDefaultFile();
  else engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(options.prefsFile));
  s->world_ = std::make_unique<engine::World>(options.seed);
  s->window_->ApplySize(*s->world_);
  s->standIns_ = GameStandIns();
  if (!s->world_->Module<engine::SceneManager>().LoadNow(scene)) {
    code = kMissingAsset;
    return nullptr;
  }
  // Frame 0 of the script is the first frame after the scene has loaded, as in `varndel run`.
  if (!script.empty()) s->world_->Module<engine::InputModule>().Play(ScaledScript(script, s->window_->width(), s->window_->height()));
  code = kOk;
  return s;
}

PlaySession::~PlaySession() {
  // The world goes before the GL context its renderer drew with.
  world_.reset();
  renderer_.reset();
}

bool PlaySession::Frame(float dt) {
  if (!window_->PumpEvents(*world_) || engine::Platform::QuitRequested()) return false;
  const float step = dt < 0 ? world_->frameTime : dt;
  world_->Step(step);
  list_ = engine::BuildDrawList(*world_, standIns_);
  renderer_->Draw(list_, window_->width(), window_->height());
  if (audio_) {
    const size_t n = static_cast<size_t>(step * static_cast<float>(mixer_->sampleRate()));
    samples_.assign(n * 2, 0.f);
    mixer_->Mix(*world_, world_->clock().deltaTime, samples_, n);
    audio_->Queue(samples_);
  }
  return true;
}

void PlaySession::Present() { window_->Present(); }

engine::Image8 PlaySession::Capture() const { return renderer_->ReadPixels(window_->width(), window_->height()); }

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
  const bool capture = !options.screenshot.empty();
  auto previous = engine::Debug::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Info) err << line << '\n';
  });
  struct Restore {
    engine::Debug::Sink sink;
    ~Restore() { engine::Debug::SetSink(std::move(sink)); }
  } restore{std::move(previous)};

  PlayOptions o = options;
  if (capture) {
    // The same command draws the same picture: fixed frame steps, and a store of its own, so the
    // player's level and colour do not change the picture nor the run change them.
    o.hidden = true;
    o.fullscreen = false;
    o.sound = false;
    if (o.prefsFile.empty()) o.prefsFile = ":memory:";
  }
  int code = kOk;
  auto session = PlaySession::Open(o, err, code);
  if (!session) return code;

  const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (int64_t frame = 0;; ++frame) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // A screenshot steps the fixed frame time, so the same seed draws the same picture.
    const float dt = capture ? -1.f : static_cast<float>(std::clamp(static_cast<double>(now - last) / tick, 0.0, 0.1));
    last = now;
    if (!session->Frame(dt)) break;
    if (capture && frame + 1 >= o.frames) {
      const engine::Image8 image = session->Capture();
      std::string error;
      if (!engine::WritePng(image, o.screenshot, error)) {
        err << "varndel play: " << error << '\n';
        return kFailure;
      }
      out << "wrote " << o.screenshot << " (" << image.width << "x" << image.height << ", frame " << frame + 1 << ")\n";
      return kOk;
    }
    session->Present();
    if (const int fps = engine::Screen::targetFrameRate(); fps > 0 && !capture) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / tick;
      if (spent < 1.0 / fps) SDL_Delay(static_cast<Uint32>((1.0 / fps - spent) * 1000));
    }
  }
  return kOk;
}

}  // namespace varndel
