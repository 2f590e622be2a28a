// A desktop window with an OpenGL 3.3 context, through SDL2: its size is the world's screen size,
// its mouse, touch, wheel and key events feed the world's per-frame input.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class World;

struct WindowOptions {
  std::string title = "Varndel";
  int width = 1280;   ///< pixels, >= 1
  int height = 720;   ///< pixels, >= 1
  bool fullscreen = false;
  bool hidden = false;  ///< tests and screenshots need no window on screen
  bool vsync = true;    ///< frames paced by the display
};

/// What a window event means to the game.
struct WindowEventResult {
  bool quit = false;
  bool resized = false;
  bool focusLost = false;
  std::vector<InputEvent> inputs;  ///< in the order the game should see them
};

class Window {
 public:
  /// Null with `error` when there is no display or no OpenGL 3.3 context.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Drawable size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  /// Asks the window system for a new size; the resize arrives as an event.
  void SetSize(int width, int height);

  /// Handles every waiting window event: input is queued on `world`'s input for its next frame,
  /// a size change becomes the world's screen size. False once the window was asked to close.
  bool PumpEvents(World& world);
  /// Translates one event (pixels from the bottom-left, key names in lower case). A drag with the
  /// right mouse button is also a finger on the screen, so a mouse can pan what a finger pans; a
  /// right click that does not move stays a plain click.
  WindowEventResult Translate(const SDL_Event& e);
  /// Makes the world's screen the window's size.
  void ApplySize(World& world) const;
  void Present();

 private:
  Window() = default;
  void RefreshSize();
  int FingerId(long long sdlFinger, bool release);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 1, height_ = 1;          // drawable pixels
  int windowW_ = 1, windowH_ = 1;       // window coordinates of mouse events
  std::unordered_map<long long, int> fingers_;
  // The right button's press: where it went down, and whether it moved far enough to be a drag.
  bool rightHeld_ = false, rightDragging_ = false;
  Vector2 rightFrom_{0};
};

}  // namespace engine
