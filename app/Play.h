// `varndel play`: the game in a window, from its first scene, drawn, heard and played with the
// mouse, keys or a touch screen; or N frames drawn into a PNG file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/window/DrawList.h"
#include "engine/window/Png.h"

namespace engine {
class AudioOutput;
class AudioMixer;
class GlRenderer;
class Window;
class World;
}  // namespace engine

namespace varndel {

struct PlayOptions {
  std::string scene;      ///< empty: the scene the game starts in
  uint64_t seed = 1;
  bool fullscreen = false;
  int width = 1280, height = 720;  ///< window pixels
  std::string screenshot;  ///< PNG file: draw `frames` frames at a fixed step, write it and stop
  int frames = 60;
  std::string inputFile;  ///< scripted input, positions on a 1920 x 1080 screen, scaled to the window
  std::string assetDir;   ///< empty: the game's own assets
  /// Empty: the player's own store (a screenshot run takes a throwaway one); ":memory:" for a
  /// throwaway one.
  std::string prefsFile;
  bool hidden = false;    ///< no window on screen (screenshots and tests)
  bool sound = true;
};

/// One windowed game: its window, renderer, sound and world, advanced a frame at a time.
class PlaySession {
 public:
  /// Opens the window and loads the first scene; null with the reason written to `err`.
  static std::unique_ptr<PlaySession> Open(const PlayOptions& options, std::ostream& err, int& code);
  ~PlaySession();

  /// Reads window events into input, steps the world by `dt` seconds (its frame time when < 0),
  /// draws and plays the frame. False once the window or the game asked to close.
  bool Frame(float dt = -1);
  /// Shows the frame drawn last.
  void Present();
  /// The frame drawn last, as pixels.
  engine::Image8 Capture() const;

  engine::World& world() { return *world_; }
  engine::Window& window() { return *window_; }
  const engine::DrawList& lastDrawList() const { return list_; }

 private:
  PlaySession() = default;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::GlRenderer> renderer_;
  std::unique_ptr<engine::AudioOutput> audio_;
  std::unique_ptr<engine::AudioMixer> mixer_;
  std::unique_ptr<engine::World> world_;
  engine::StandInStyle standIns_;
  engine::DrawList list_;
  std::vector<float> samples_;
};

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace varndel
