// Notifications: the battle's window pauses until OK and always resumes at time scale 1, the relay
// logs and shows only the message, and the map's window leaves time alone.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/campaign/NotificationRelay.h"
#include "game/campaign/NotificationUI.h"
#include "game/campaign/NotificationWindow.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Instantiates the two window templates and works them through their static Instance, the relay
// and their OK handlers, while watching the global time scale. Both Instance pointers outlive a
// test, so the fixture clears them before and after each one, which also provides the case without
// a window. A window sets Instance only when it starts, so Load runs a frame before returning and
// tests read Instance after that.
struct NotificationTest : testing_support::GameTest {
  NotificationTest() { Reset(); }
  ~NotificationTest() override { Reset(); }
  static void Reset() {
    NotificationUI::Instance = nullptr;
    NotificationWindow::Instance = nullptr;
  }
  /// A copy of a window template from the assets, started.
  GameObject* Load(const char* path) {
    std::string error;
    auto t = Resources::TryLoad<Template>(path, error);
    EXPECT_TRUE(t) << error;
    // EXPECT_TRUE records a failure but carries on, so this return keeps a missing template from
    // being dereferenced. Callers assert on the null.
    if (!t) return nullptr;
    GameObject* go = Instantiate(*t);
    Frames(1);
    return go;
  }
};

TEST_F(NotificationTest, BattleNoticePausesAndOkResumesAtScaleOne) {
  GameObject* root = Load("UI/NotificationUI");
  ASSERT_TRUE(root);
  NotificationUI* notice = NotificationUI::Instance.Get();
  ASSERT_TRUE(notice) << "set when it starts";
  EXPECT_FALSE(notice->IsUIActive()) << "hidden until a message comes";

  // A scale other than 1 tells resuming at 1 apart from restoring the earlier value.
  Time::SetTimeScale(1.5f);
  notice->ShowNotification("First");
  notice->ShowNotification("Place some units first");
  EXPECT_TRUE(notice->IsUIActive());
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_EQ(notice->_text->text, "Place some units first") << "a second message replaces the first";
  // The reading is taken after the pause. At scale 0 a frame adds nothing to the clock, so exact
  // equality is the right comparison.
  const double before = w().clock().time;
  Frames(10);
  EXPECT_EQ(w().clock().time, before) << "the battle stands still";

  // The player presses the window's own OK button.
  Button* ok = root->transform().Find("Notice/Window/OkButton")->gameObject().GetComponent<Button>();
  ASSERT_TRUE(ok);
  // Clicking the button instead of calling the handler also covers the wiring inside the template.
  ok->OnPointerClick();
  EXPECT_FALSE(notice->IsUIActive());
  EXPECT_EQ(Time::timeScale(), 1.f) << "not the 1.5 it ran at before";
}

TEST_F(NotificationTest, RelayLogsTitleAndMessageAndShowsOnlyTheMessage) {
  ASSERT_TRUE(Load("UI/NotificationUI"));
  NotificationRelay::ShowNotification("No units", "Place units before you start", "OK");
  EXPECT_TRUE(log.Contains("SHOW NOTIFICATION No units |Place units before you start"));
  EXPECT_EQ(NotificationUI::Instance->_text->text, "Place units before you start");

  // Closing the window first means the active state checked next can only come from the empty
  // message.
  NotificationUI::Instance->OnButtonOk();
  NotificationRelay::ShowNotification("Empty", "", "OK");
  EXPECT_TRUE(NotificationUI::Instance->IsUIActive()) << "an empty message still shows";
  EXPECT_EQ(NotificationUI::Instance->_text->text, "");
  EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(NotificationTest, RelayWithoutWindowLogsAndLeavesTimeAlone) {
  Time::SetTimeScale(1.5f);
  // Nothing was loaded, so Instance is still null from the fixture's reset.
  NotificationRelay::ShowNotification("No units", "Place units", "OK");
  EXPECT_TRUE(log.Contains("no notification window"));
  EXPECT_EQ(Time::timeScale(), 1.5f);

  auto* bare = w().CreateObject("Notice")->AddComponent<NotificationUI>();  // no window set
  Frames(1);
  bare->ShowNotification("text");
  EXPECT_FALSE(bare->IsUIActive()) << "no window is never showing";
  EXPECT_EQ(Time::timeScale(), 1.5f) << "no window, nothing to press OK on: no pause";
}

TEST_F(NotificationTest, MapWindowShowsWithoutPausing) {
  ASSERT_TRUE(Load("UI/NotificationWindow"));
  NotificationWindow* window = NotificationWindow::Instance.Get();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->IsNotificationShowing());
  // At 1.5 a pause would show as 0 and a battle-style resume as 1, so both would be caught.
  Time::SetTimeScale(1.5f);
  window->ShowNotification("Zone unlocked");
  EXPECT_TRUE(window->IsNotificationShowing());
  EXPECT_EQ(window->_notificationText->text, "Zone unlocked");
  EXPECT_EQ(Time::timeScale(), 1.5f);
  window->OnButtonOk();
  EXPECT_FALSE(window->IsNotificationShowing());
  EXPECT_EQ(Time::timeScale(), 1.5f);
}

}  // namespace
