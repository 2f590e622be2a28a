// The SDL window, its GL context and the translation of its events.
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"

namespace engine {

// Opens an SDL2 window with an OpenGL 3.3 core context and turns its events into game input.
// PumpEvents drains the SDL queue, sends each event through Translate and applies the result to
// the world: the size to RenderModule, input and focus loss to InputModule. Translate keeps state
// between calls, namely the sizes read by RefreshSize, the finger ids handed out and the progress
// of a right-button drag, so events have to pass through it in order.
std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
  // Touches stay touches and mouse events stay mouse events: the game reads both itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that draw into memory: fine for a hidden window,
  // but a window meant to be seen would run where nobody can see or close it.
  if (const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
      !o.hidden && (driver == "offscreen" || driver == "dummy")) {
    // No Window exists yet whose destructor would undo the init above, so it is undone by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display to show a window on (set DISPLAY, or draw a --screenshot)";
    return nullptr;
  }
  // From here on an early return destroys `w`, and the destructor releases whatever was created
  // along with the video subsystem.
  std::unique_ptr<Window> w(new Window());
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, o.width),
                                std::max(1, o.height), flags);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  // Acts on the current context, which SDL_GL_CreateContext has just set.
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  w->RefreshSize();
  return w;
}

Window::~Window() {
  // The context goes before the window it was made for. Either may be null when Open gave up
  // halfway.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
  // On a high-DPI display the two sizes differ: a window of 1280 units may have 2560 pixels. Mouse
  // events use the first, drawing the second.
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  SDL_GetWindowSize(window_, &windowW_, &windowH_);
  width_ = std::max(1, width_);
  height_ = std::max(1, height_);
  // Translate divides by the window size, so it must not be 0.
  windowW_ = std::max(1, windowW_);
  windowH_ = std::max(1, windowH_);
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height)); }

// Copies the size cached by RefreshSize, so a resize event has to go through Translate first.
void Window::ApplySize(World& world) const {
  auto& m = world.Module<RenderModule>();
  m.screenWidth = width_;
  m.screenHeight = height_;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

// Maps SDL's finger to a small id, giving a new one to any finger not yet known. With 0 and 1
// held, lifting 0 makes the next finger 0 again. On release the mapping is dropped after the id is
// read, so the last event still carries it.
int Window::FingerId(long long sdlFinger, bool release) {
  auto it = fingers_.find(sdlFinger);
  int id = 0;
  if (it != fingers_.end()) {
    id = it->second;
  } else {
    // The lowest id no finger on the screen holds, as phones number touches.
    for (;; ++id) {
      bool used = false;
      for (const auto& [f, n] : fingers_) used |= n == id;
      if (!used) break;
    }
    fingers_[sdlFinger] = id;
  }
  if (release) fingers_.erase(sdlFinger);
  return id;
}

WindowEventResult Window::Translate(const SDL_Event& e) {
  WindowEventResult r;
  // Mouse events come in window coordinates from the top; the game counts pixels from the bottom.
  auto mouse = [&](int x, int y) {
    const float sx = static_cast<float>(width_) / static_cast<float>(windowW_);
    const float sy = static_cast<float>(height_) / static_cast<float>(windowH_);
    // The half aims at the middle of the mouse's unit. With 1280 x 720 units over 2560 x 1440
    // pixels, mouse (10, 0) becomes (21, 1439).
    return Vector2(static_cast<float>(x) * sx + sx * 0.5f, static_cast<float>(height_) - (static_cast<float>(y) + 0.5f) * sy);
  };
  auto finger = [&](float x, float y) {
    // SDL gives finger positions as fractions of the window from the top, so y is flipped here
    // too.
    return Vector2(x * static_cast<float>(width_), (1 - y) * static_cast<float>(height_));
  };
  auto input = [&](InputEvent ev) { r.inputs.push_back(std::move(ev)); };
  // SDL's finger ids are large numbers; this one is no real finger's.
  constexpr long long kRightDragFinger = -0x52494748;
  constexpr float kDragPixels = 6;
  // The game's order is left 0, right 1, middle 2; other buttons give -1 and are dropped.
  auto button = [](Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; };
  switch (e.type) {
    case SDL_QUIT: r.quit = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        RefreshSize();
        r.resized = true;
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        r.focusLost = true;
        // The button's release goes to another window: the drag ends here.
        if (rightDragging_) input(InputEvent::TouchCanceled(FingerId(kRightDragFinger, true), rightFrom_));
        rightHeld_ = rightDragging_ = false;
      } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        r.quit = true;
      }
      break;
    case SDL_MOUSEMOTION: {
      // Mouse events that SDL makes out of touches are skipped, as the finger events already
      // report them.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const Vector2 p = mouse(e.motion.x, e.motion.y);
      input(InputEvent::MouseMove(p));
      if (rightHeld_ && !rightDragging_ && glm::length(p - rightFrom_) >= kDragPixels) {
        rightDragging_ = true;
        // The touch begins where the button went down, not at the current point, so the first
        // pixels of the drag are not lost. The move to `p` follows from the same event.
        input(InputEvent::TouchBegan(FingerId(kRightDragFinger, false), rightFrom_));
      }
      if (rightDragging_) input(InputEvent::TouchMoved(FingerId(kRightDragFinger, false), p));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = button(e.button.button);
      if (e.button.which == SDL_TOUCH_MOUSEID || b < 0) break;
      const Vector2 p = mouse(e.button.x, e.button.y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      input(down ? InputEvent::MouseDown(b, p) : InputEvent::MouseUp(b, p));
      if (e.button.button == SDL_BUTTON_RIGHT) {
        // Only a press that became a drag has a touch to end; a plain right click sends just its
        // mouse events.
        if (!down && rightDragging_) input(InputEvent::TouchEnded(FingerId(kRightDragFinger, true), p));
        rightHeld_ = down;
        rightDragging_ = false;
        rightFrom_ = p;
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports the opposite sign; negating it gives both settings the same
      // meaning.
      const float dy = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      if (dy != 0) input(InputEvent::Wheel(dy));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key gives one KeyDown.
      if (e.key.repeat) break;
      std::string name = SDL_GetKeyName(e.key.keysym.sym);
      if (name.empty()) break;
      // Names are lowered to one form, "Left Shift" becoming "left shift".
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      input(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(name) : InputEvent::KeyUp(name));
      break;
    }
    case SDL_FINGERDOWN:
      input(InputEvent::TouchBegan(FingerId(e.tfinger.fingerId, false), finger(e.tfinger.x, e.tfinger.y)));
      break;
    case SDL_FINGERMOTION:
      input(InputEvent::TouchMoved(FingerId(e.tfinger.fingerId, false), finger(e.tfinger.x, e.tfinger.y)));
      break;
    case SDL_FINGERUP:
      input(InputEvent::TouchEnded(FingerId(e.tfinger.fingerId, true), finger(e.tfinger.x, e.tfinger.y)));
      break;
    default: break;
  }
  return r;
}

bool Window::PumpEvents(World& world) {
  bool open = true;
  SDL_Event e;
  auto& input = world.Module<InputModule>();
  while (SDL_PollEvent(&e)) {
    const WindowEventResult r = Translate(e);
    // The loop goes on after a quit, so events already waiting are still handled.
    if (r.quit) open = false;
    if (r.resized) ApplySize(world);
    // The reset comes before the queueing below, so a touch cancelled by the same focus loss is
    // queued after it.
    if (r.focusLost) input.ResetInputAxes();
    for (const InputEvent& ev : r.inputs) input.Queue(ev);
  }
  return open;
}

}  // namespace engine
