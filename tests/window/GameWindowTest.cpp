// The game in a hidden window, played through window events: the colour selection, the consent
// notice, the HUD's gold text, unit buttons reached by a window click as by scripted input, a
// troop placed on a slot and the battle started with the mouse, and heard.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/Play.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/window/AudioMixer.h"
#include "engine/window/Window.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FormationButtonsVisuals.h"
#include "game/battle/GameController.h"
#include "game/battle/GameModel.h"
#include "game/battle/GameUI.h"
#include "game/campaign/ButtonSelectCharacter.h"
#include "game/campaign/ColorSelectButton.h"
#include "game/services/PrivacyPolicy.h"

namespace {

using engine::Vector2;

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A store of its own at a level where several troop kinds are open.
    prefs = std::filesystem::temp_directory_path() / ("varndel-window-test-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(prefs);
    engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(prefs.string()));
    engine::Prefs::SetInt(game::GameModel::LEVEL, 8);
    varndel::PlayOptions o;
    o.hidden = true;
    o.prefsFile = prefs.string();
    o.width = 960;
    o.height = 540;
    std::ostringstream err;
    int code = 0;
    session = varndel::PlaySession::Open(o, err, code);
    ASSERT_TRUE(session) << err.str();
  }
  void TearDown() override {
    session.reset();
    engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(":memory:"));
    std::filesystem::remove(prefs);
  }

  engine::World& world() { return session->world(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(session->Frame());
  }
  bool Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i)
      if (!session->Frame()) return false;
    return done();
  }
  // A left click as the window system reports it: window coordinates from the top-left.
  void WindowClick(Vector2 p) {
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(p.x);
    e.button.y = session->window().height() - 1 - static_cast<int>(p.y);
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    Frames(1);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    Frames(3);
  }
  Vector2 Centre(const engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->rect().center(); }
  bool Reachable(const engine::GameObject& o) {
    const engine::GameObject* hit = engine::EventSystem::current().RaycastUi(Centre(o));
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == &o) return true;
    return false;
  }
  void ClickWhenReachable(const engine::GameObject& o) {
    ASSERT_TRUE(Until([&] { return Reachable(o); }, 300)) << o.name;
    WindowClick(Centre(o));
  }
  // Through the colour selection (only the first battle of a process shows it), by window
  // clicks, into the battle screen with its overlay gone.
  void ToBattleScreen() {
    auto& scenes = world().Module<engine::SceneManager>();
    if (Until([&] { return scenes.activeScene() == game::GameController::kColorSelectScene; }, 30)) {
      Frames(2);
      for (auto* b : world().FindObjectsOfType<game::ColorSelectButton>())
        if (b->_index == 0) ClickWhenReachable(b->gameObject());
      engine::GameObject* next = world().Find("NextButton");
      ASSERT_TRUE(next);
      ClickWhenReachable(*next);
    }
    ASSERT_TRUE(Until([&] { return scenes.activeScene() == game::GameController::kSceneName; }, 60));
    ASSERT_TRUE(Until([&] {
      const auto* hud = game::GameUI::Instance.Get();
      return hud && game::CharacterManager::Instance && hud->_blackLoadingOverlay &&
             !hud->_blackLoadingOverlay->activeInHierarchy();
    }, 400));
    ASSERT_TRUE(Until([&] { return world().Find("WhiteFadeIn") == nullptr; }, 600));
    // The store is fresh, so the consent notice comes first: tick the agreement and accept.
    auto noticeShowing = [] {
      const game::PrivacyPolicy* policy = game::PrivacyPolicy::Instance.Get();
      return policy && policy->IsPolicyActive();
    };
    if (Until(noticeShowing, 60)) {
      const game::PrivacyPolicy* policy = game::PrivacyPolicy::Instance.Get();
      ASSERT_TRUE(policy->_startPolicyToggle && policy->_acceptStartPolicyButton);
      ClickWhenReachable(policy->_startPolicyToggle->gameObject());
      ClickWhenReachable(policy->_acceptStartPolicyButton->gameObject());
      ASSERT_FALSE(noticeShowing()) << "the notice is accepted by window clicks";
    }
    Frames(2);
  }

  std::filesystem::path prefs;
  std::unique_ptr<varndel::PlaySession> session;
};

TEST_F(GameWindowTest, TheHudDrawsTheGoldAndAWindowClickPicksAUnitAsScriptedInputDoes) {
  ASSERT_NO_FATAL_FAILURE(ToBattleScreen());
  const engine::Text* gold = game::GameUI::Instance->_goldText.Get();
  ASSERT_TRUE(gold);
  ASSERT_NE(gold->text, "0");

  // The gold text is drawn: light pixels inside its box, over the dark panel.
  const engine::Image8 img = session->Capture();
  const engine::Rect r = gold->GetComponent<engine::RectTransform>()->rect();
  int light = 0, dark = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
      const uint32_t p = img.At(x, img.height - 1 - y);
      const int sum = static_cast<int>((p >> 24) + ((p >> 16) & 255) + ((p >> 8) & 255));
      light += sum > 600;
      dark += sum < 200;
    }
  EXPECT_GT(light, 40) << "gold '" << gold->text << "' in " << r.x << "," << r.y;
  EXPECT_GT(dark, light) << "the text's box is mostly panel";
  bool listed = false;
  for (const auto& t : session->lastDrawList().texts) listed |= t.text == gold->text;
  EXPECT_TRUE(listed);

  // Two open unit buttons: one pressed through scripted input, the other through the window.
  std::vector<game::ButtonSelectCharacter*> open;
  for (auto* b : world().FindObjectsOfType<game::ButtonSelectCharacter>())
    if (Reachable(b->gameObject())) open.push_back(b);
  ASSERT_GE(open.size(), 2u);
  auto* army = game::CharacterManager::Instance.Get();
  engine::InputScript script;
  script.Click(0, Centre(open[0]->gameObject()));
  world().Module<engine::InputModule>().Play(script);
  Frames(3);
  EXPECT_EQ(army->SelectedUnit(), open[0]->index);
  WindowClick(Centre(open[1]->gameObject()));
  EXPECT_EQ(army->SelectedUnit(), open[1]->index);
}

TEST_F(GameWindowTest, AWindowPlayerPlacesATroopPressesPlayAndTheBattleIsHeard) {
  ASSERT_NO_FATAL_FAILURE(ToBattleScreen());
  std::vector<game::ButtonSelectCharacter*> open;
  for (auto* b : world().FindObjectsOfType<game::ButtonSelectCharacter>())
    if (Reachable(b->gameObject())) open.push_back(b);
  ASSERT_FALSE(open.empty());
  auto* army = game::CharacterManager::Instance.Get();
  WindowClick(Centre(open[0]->gameObject()));
  ASSERT_EQ(army->SelectedUnit(), open[0]->index);

  // The first slot the camera shows clear of the UI, clicked where the window shows it.
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(camera && game::FormationButtonsVisuals::Instance);
  std::optional<Vector2> at;
  for (const auto& slot : game::FormationButtonsVisuals::Instance->Buttons) {
    if (!slot || !slot->activeInHierarchy()) continue;
    const engine::Vector3 s = camera->WorldToScreenPoint(slot->transform().position());
    const Vector2 p(s.x, s.y);
    // The game takes slot presses only away from the screen's top and bottom edges.
    const float h = static_cast<float>(session->window().height());
    if (s.z > 0 && p.x >= 8 && p.x < static_cast<float>(session->window().width() - 8) && p.y > 0.2f * h && p.y < 0.8f * h &&
        !engine::EventSystem::current().IsPointOverUi(p)) {
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(p, 0)), hit, camera->farClipPlane) &&
          hit.gameObject() == slot.Get()) {
        at = p;
        break;
      }
    }
  }
  ASSERT_TRUE(at) << "no slot in view";
  const int gold = game::GameModel::gold;
  const size_t before = game::GameModel::PlayerTroops.size();
  WindowClick(*at);
  EXPECT_EQ(game::GameModel::PlayerTroops.size(), before + 1);
  EXPECT_LT(game::GameModel::gold, gold);

  engine::GameObject* play = world().Find("PlayButton");
  ASSERT_TRUE(play);
  ClickWhenReachable(*play);
  EXPECT_TRUE(game::GameModel::battleStarted);

  // What the sound device gets: the sources of the running battle, mixed.
  engine::AudioMixer mixer(44100);
  float peak = 0;
  for (int i = 0; i < 120 && peak < 0.01f; ++i) {
    Frames(1);
    std::vector<float> out(735 * 2, 0.f);
    mixer.Mix(world(), world().clock().deltaTime, out, 735);
    for (float v : out) peak = std::max(peak, std::fabs(v));
  }
  EXPECT_GT(peak, 0.01f);
}

}  // namespace
