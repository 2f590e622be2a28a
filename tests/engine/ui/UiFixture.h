// A canvas on a 1920 x 1080 screen with helpers to add widgets at pixel rectangles and to script
// the pointer; and a recorder component that logs the calls it gets by name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace ui_test {

class Recorder final : public engine::Component {
 public:
  std::vector<std::string> calls;
  void OnPointerDown() override { calls.push_back("down"); }
  void OnPointerUp() override { calls.push_back("up"); }
  void OnPointerEnter() override { calls.push_back("enter"); }
  void OnPointerExit() override { calls.push_back("exit"); }
  void OnPressPlay(int level) { calls.push_back("play " + std::to_string(level)); }
  void SetVolume(float v) { calls.push_back("volume " + std::to_string(v)); }
  void OnMouseDown() override { calls.push_back("scene down"); }
  static void Reflect(engine::Reflector<Recorder>& r) {
    r.Method("OnPressPlay", &Recorder::OnPressPlay)
        .Method("SetVolume", &Recorder::SetVolume);
  }
};

/// Only the recorder's pointer-free calls, for objects that must not get pointer events.
class PlayReceiver final : public engine::Component {
 public:
  std::vector<std::string> calls;
  void OnPressPlay(int level) { calls.push_back("play " + std::to_string(level)); }
  void SetVolume(float v) { calls.push_back("volume " + std::to_string(v)); }
  static void Reflect(engine::Reflector<PlayReceiver>& r) {
    r.Method("OnPressPlay", &PlayReceiver::OnPressPlay).Method("SetVolume", &PlayReceiver::SetVolume);
  }
};

inline void RegisterUiTestTypes() {
  engine::TypeRegistry::Instance().Register<Recorder>("Recorder");
  engine::TypeRegistry::Instance().Register<PlayReceiver>("PlayReceiver");
}

class UiTest : public testing_support::WorldTest {
 public:
  UiTest() {
    canvasObject = w().CreateObject("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }
  /// A child of `parent` (the canvas by default) covering `r` in pixels, with an image on it.
  engine::GameObject* Widget(const char* name, engine::Rect r, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = w().CreateObject(name, &(parent ? parent : canvasObject)->transform());
    go->AddComponent<engine::RectTransform>()->SetScreenRect(r);
    go->AddComponent<engine::Image>();
    return go;
  }
  engine::InputModule& in() { return w().Module<engine::InputModule>(); }
  engine::EventSystem& es() { return w().Module<engine::EventSystem>(); }
  /// Button 0 down at `from` next frame, up at `to` the frame after; steps both frames.
  void Press(engine::Vector2 from, engine::Vector2 to) {
    in().Queue(engine::InputEvent::MouseDown(0, from));
    in().Queue(engine::InputEvent::MouseUp(0, to), 1);
    Frames(2);
  }
  void Click(engine::Vector2 at) { Press(at, at); }

  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
