// Widget values: clamping, change notifications against silent sets, dragging, and the listener
// list's rules.
#include "engine/EngineTypes.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/TypesRegistration.h"
#include "UiFixture.h"

using namespace engine;

// Sets widget values directly and through scripted pointer input, then checks both the stored
// value and what the listeners heard. The listeners append to local vectors, so one comparison
// covers the number, order and values of the notices. Direct setters act at once, while pointer
// input needs a frame stepped after it is queued. The last two tests leave widget values aside:
// one changes a listener list while it is being invoked, the other checks rectangles on a resized
// screen.
static testing_support::TypesRegistration reg{engine::RegisterPhysicsTypes, engine::RegisterRenderTypes,
                                              engine::RegisterInputTypes, engine::RegisterUiTypes,
                                              ui_test::RegisterUiTestTypes};

namespace {

using WidgetTest = ui_test::UiTest;

TEST_F(WidgetTest, ScrollbarKeepsItsValueInRangeAndNotifiesOnlyOnChange) {
  auto* bar = Widget("Bar", {0, 0, 100, 20})->AddComponent<Scrollbar>();
  std::vector<float> heard;
  bar->onValueChanged.AddListener(this, [&](float v) { heard.push_back(v); });
  struct Step {
    const char* label;
    bool silent;
    float set;
    float value;
    bool notifies;
  };
  // The rows run in order on one scrollbar, and each starts from the value the row before left. So
  // 7 is heard as 1, but the 2 after it clamps to the same 1 and stays silent; reordering the rows
  // would change what is expected.
  const Step steps[] = {
      {"inside", false, 0.25f, 0.25f, true},
      {"same again", false, 0.25f, 0.25f, false},
      {"above one", false, 7.f, 1.f, true},
      {"clamped to the same end", false, 2.f, 1.f, false},
      {"below zero", false, -3.f, 0.f, true},
      {"not a number", false, std::nanf(""), 0.f, false},
      {"silent", true, 0.6f, 0.6f, false},
      {"silent clamps too", true, 1.5f, 1.f, false},
  };
  for (const auto& s : steps) {
    heard.clear();
    if (s.silent) bar->SetValueWithoutNotify(s.set);
    else bar->SetValue(s.set);
    EXPECT_FLOAT_EQ(bar->value(), s.value) << s.label;
    EXPECT_EQ(heard, s.notifies ? std::vector<float>{s.value} : std::vector<float>{}) << s.label;
  }
  bar->SetSize(-1);
  EXPECT_FLOAT_EQ(bar->size(), 0.f);
  // With 5 steps the value snaps to quarters, and changing the steps re-snaps with notice.
  bar->SetValueWithoutNotify(0.3f);
  heard.clear();
  // Five steps put stops at 0, 0.25, 0.5, 0.75 and 1. The value 0.3 is 1.2 quarters, which rounds
  // to one.
  bar->SetNumberOfSteps(5);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  EXPECT_EQ(heard, std::vector<float>{0.25f});
}

TEST_F(WidgetTest, SliderClampsRoundsAndReclampsWhenItsRangeChanges) {
  auto* s = Widget("Volume", {0, 0, 200, 20})->AddComponent<Slider>();
  std::vector<float> heard;
  s->onValueChanged.AddListener(this, [&](float v) { heard.push_back(v); });
  // The value is still within the wider range, so this sends no notice, and the list checked below
  // starts with 10.
  s->SetMaxValue(10);
  s->SetValue(12);
  EXPECT_FLOAT_EQ(s->value(), 10.f);
  s->SetWholeNumbers(true);
  s->SetValue(3.6f);
  EXPECT_FLOAT_EQ(s->value(), 4.f);
  // The value 4 in a range of 0 to 10.
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.4f);
  s->SetMaxValue(2);  // the value follows the range, and says so
  EXPECT_FLOAT_EQ(s->value(), 2.f);
  EXPECT_EQ(heard, (std::vector<float>{10, 4, 2}));
  // Clamped to the minimum of 0 without a notice, so the count stays at three.
  s->SetValueWithoutNotify(-5);
  EXPECT_FLOAT_EQ(s->value(), 0.f);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(WidgetTest, PressingAndDraggingASliderMovesItsValue) {
  auto* s = Widget("Volume", {100, 100, 200, 20})->AddComponent<Slider>();
  s->SetMaxValue(100);
  // The slider spans x from 100 to 300 and its range is 0 to 100, so x = 150 gives 50 / 200 of the
  // range, or 25, and x = 250 gives 75.
  in().Queue(InputEvent::MouseDown(0, {150, 110}));
  in().Queue(InputEvent::MouseMove({250, 110}), 1);
  in().Queue(InputEvent::MouseMove({900, 110}), 2);  // beyond the end: clamped
  in().Queue(InputEvent::MouseUp(0, {900, 110}), 3);
  in().Queue(InputEvent::MouseMove({100, 110}), 4);  // no longer pressed: no change
  const float want[] = {25, 75, 100, 100, 100};
  for (float v : want) {
    Frames(1);
    EXPECT_FLOAT_EQ(s->value(), v);
  }
  s->interactable = false;
  // This point is the slider's left end and would set it to 0 if the press were taken.
  Click({100, 110});
  EXPECT_FLOAT_EQ(s->value(), 100.f);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndDropdownKeepsItsIndexInTheOptions) {
  auto* t = Widget("Music", {0, 0, 50, 50})->AddComponent<Toggle>();
  std::vector<bool> toggles;
  t->onValueChanged.AddListener(this, [&](bool v) { toggles.push_back(v); });
  // The toggle starts switched on, so the first click reports false and the second true.
  Click({10, 10});
  Click({10, 10});
  t->SetIsOnWithoutNotify(false);
  EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
  EXPECT_FALSE(t->isOn());

  GameObject* ddObject = Widget("Difficulty", {100, 0, 100, 30});
  auto* caption = ddObject->AddComponent<Text>();
  auto* dd = ddObject->AddComponent<Dropdown>();
  // Set before the options are added, so that adding them can fill in the caption.
  dd->captionText = caption;
  std::vector<int> picks;
  dd->onValueChanged.AddListener(this, [&](int v) { picks.push_back(v); });
  dd->AddOptions({"Easy", "Normal", "Hard"});
  EXPECT_EQ(caption->text, "Easy");
  // Index 9 is past the end and becomes 2, the last of three options. The listener hears the
  // clamped index, not the one asked for.
  dd->SetValue(9);
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(caption->text, "Hard");
  Click({150, 10});
  EXPECT_TRUE(dd->expanded());
  // Picking an option also closes the list.
  dd->Select(1);
  EXPECT_FALSE(dd->expanded());
  EXPECT_EQ(picks, (std::vector<int>{2, 1}));
  // The index falls back to 0 and the caption empties without a notice, so picks keeps its two
  // entries.
  dd->ClearOptions();
  EXPECT_EQ(dd->value(), 0);
  EXPECT_EQ(caption->text, "");
  EXPECT_EQ(picks.size(), 2u);
}

TEST_F(WidgetTest, ListenersRunInOrderAndSurviveChangesDuringTheCall) {
  UiEvent<int> ev;
  std::vector<std::string> order;
  auto* owner = w().CreateObject("Owner")->AddComponent<ui_test::PlayReceiver>();
  // Only the addresses matter: they serve as keys by which the listeners are removed.
  int keyA = 0, keyB = 0;
  ev.AddListener(&keyA, [&](int v) {
    order.push_back("a" + std::to_string(v));
    ev.RemoveListener(&keyA);  // removes itself mid-call
  });
  ev.AddListener(owner, &ui_test::PlayReceiver::OnPressPlay);
  // Yields null once the component is destroyed, so the last listener destroys the owner on the
  // first call and skips it on the second.
  const Ref<ui_test::PlayReceiver> ownerRef(owner);
  ev.AddListener(&keyB, [&](int v) {
    order.push_back("b" + std::to_string(v));
    if (auto* o = ownerRef.Get()) w().DestroyImmediate(&o->gameObject());
  });
  // The first call runs all three listeners, during which the first removes itself and the last
  // destroys the owner. The second call therefore reaches only the last.
  ev.Invoke(1);
  ev.Invoke(2);
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "b1", "b2"}));
  // The owner's listener was never removed by hand, yet it no longer counts once its owner is
  // destroyed.
  EXPECT_EQ(ev.listenerCount(), 1);
  ev.RemoveListener(&keyB);
  EXPECT_EQ(ev.listenerCount(), 0);
}

TEST_F(WidgetTest, LayoutFollowsAnchorsPivotAndCanvasScale) {
  Screen::SetResolution(1000, 500);
  struct Case {
    const char* label;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect want;
  };
  // A size is added to the span between the anchors. The stretched box is 1000 - 20 = 980 wide
  // and, centred, starts at 10; the corner box has its anchors at one point, so it is 100 wide and
  // starts at 1000 - 10 - 100 = 890.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {890, 440, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 980, 480}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {0, 5, 1000, 40}},
  };
  GameObject* go = w().CreateObject("Box", &canvasObject->transform());
  auto* rt = go->AddComponent<RectTransform>();
  for (const auto& c : cases) {
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.pos);
    rt->SetSizeDelta(c.size);
    EXPECT_EQ(rt->rect(), c.want) << c.label;
  }
  // Laid out for 2000 x 1000: everything in canvas units is halved on this screen.
  canvas->SetReferenceResolution({2000, 1000});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // The box still has the bottom strip's settings. Its 5 and 40 canvas units become 2.5 and 20
  // pixels, and it still spans the full screen width.
  EXPECT_EQ(rt->rect(), (Rect{0, 2.5f, 1000, 20}));
  // Takes pixels whatever the canvas scale, so the same rectangle comes back at a scale of 0.5.
  rt->SetScreenRect({100, 100, 30, 40});
  EXPECT_EQ(rt->rect(), (Rect{100, 100, 30, 40}));
  EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->rect(), (Rect{0, 0, 1000, 500}));
}

}  // namespace
