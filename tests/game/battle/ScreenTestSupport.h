// Shared pieces of the battle-screen tests: a fixture that resets the screen's statics, scripted
// pointer helpers, and a stand-in troop template built in code.
#pragma once

#include <memory>
#include <string>

#include "engine/core/JsonCodec.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Reflection.h"
#include "engine/input/InputModule.h"
#include "game/battle/CamController.h"
#include "game/battle/CameraAspect.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FormationButtonsVisuals.h"
#include "game/battle/Inertia.h"
#include "game/battle/Manager.h"
#include "game/battle/PinchZoom.h"
#include "game/campaign/NotificationUI.h"
#include "game/campaign/NotificationWindow.h"
#include "game/presentation/GameSounds.h"
#include "game/services/PrivacyPolicy.h"
#include "support/GameTest.h"

namespace screen_test {

class ScreenTest : public testing_support::GameTest {
 protected:
  engine::InputModule& input() { return w().Module<engine::InputModule>(); }
  /// Queues `e` for the next frame and steps it.
  void Apply(engine::InputEvent e) {
    input().Queue(std::move(e));
    w().Step();
  }
  /// A mouse press and release at `p`, over two frames.
  void Click(engine::Vector2 p) {
    Apply(engine::InputEvent::MouseDown(0, p));
    Apply(engine::InputEvent::MouseUp(0, p));
  }
};

/// A template holding only a unit base, under `path`, so the army registers what it places.
inline void AddStandInTroop(const std::string& path) {
  if (engine::Resources::Exists<engine::Template>(path)) return;
  auto t = std::make_shared<engine::Template>();
  t->root.name = "StandInTroop";
  t->root.components.push_back({engine::TypeRegistry::Instance().Find("BaseCharacter"), true,
                                 engine::Json::object(), ""});
  engine::Resources::Add(path, t);
}

}  // namespace screen_test
