// The event system: what counts as over the UI, clicks through scripted pointer presses, the
// nearest handler up the hierarchy, enter and exit, and presses kept from the scene.
#include "engine/EngineTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "support/TypesRegistration.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::Recorder;

// Scripts pointer input against small widget trees and checks which object is hit, which handlers
// are called and what ends up selected or hovered. Input is queued with a frame offset and acts
// once Frames steps the world, so a test queues, steps and then checks. PointerTest works on one
// button whose clicks it counts, while HoverTest keeps a recorder under a resting pointer and
// changes the UI around it. Some tables build a new world for each case, and the object pointers
// held by the fixture must then be set again before use.
static testing_support::TypesRegistration reg{engine::RegisterPhysicsTypes, engine::RegisterRenderTypes,
                                              engine::RegisterInputTypes, engine::RegisterUiTypes,
                                              ui_test::RegisterUiTestTypes};

namespace {

using Strings = std::vector<std::string>;

class PointerTest : public ui_test::UiTest {
 public:
  PointerTest() {
    // The base constructor has already made the canvas that Widget uses as parent. The rectangle
    // is x, y, width, height, so the button covers x from 100 to 300 and y from 100 to 180.
    buttonObject = Widget("Play", {100, 100, 200, 80});
    button = buttonObject->AddComponent<Button>();
    button->onClick.AddListener(this, [this] { ++clicks; });
  }
  GameObject* buttonObject;
  Button* button;
  int clicks = 0;
};

TEST_F(PointerTest, ClickNeedsPressAndReleaseOverTheButton) {
  struct Case {
    const char* label;
    Vector2 from, to;
    int clicks;
  };
  // The button includes its minimum edges but not its maximum ones: {299, 179} still counts as
  // inside, {300, 180} does not. Both ends of the press must be inside for a click.
  const Case cases[] = {
      {"inside", {150, 120}, {150, 120}, 1},
      {"moved but still inside", {101, 101}, {299, 179}, 1},
      {"released outside", {150, 120}, {400, 120}, 0},
      {"pressed outside", {400, 120}, {150, 120}, 0},
      {"max edge is outside", {300, 180}, {300, 180}, 0},
  };
  for (const auto& c : cases) {
    clicks = 0;
    Press(c.from, c.to);
    EXPECT_EQ(clicks, c.clicks) << c.label;
  }
}

TEST_F(PointerTest, ClickReachesTheButtonFromALabelInsideIt) {
  GameObject* label = w().CreateObject("Label", &buttonObject->transform());
  label->AddComponent<RectTransform>()->SetScreenRect({120, 110, 50, 20});
  label->AddComponent<Text>()->text = "Play";
  // The point lies inside the label (120 to 170 by 110 to 130) as well as the button. The label
  // has no click handler of its own, so the click goes up to its parent, and the parent is also
  // what gets selected.
  Click({130, 115});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(es().currentSelectedGameObject(), buttonObject);
  // A click where there is no widget clears the selection.
  Click({1000, 1000});
  EXPECT_EQ(es().currentSelectedGameObject(), nullptr);
}

TEST_F(PointerTest, NonInteractableButtonIgnoresClicks) {
  struct Case {
    const char* label;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the
    // fixture through their argument. The members they use have to be public for that.
    void (*setup)(PointerTest&);
  };
  const Case cases[] = {
      {"own flag", [](PointerTest& t) { t.button->interactable = false; }},
      {"disabled", [](PointerTest& t) { t.button->SetEnabled(false); }},
      {"group above not interactable",
       [](PointerTest& t) { t.canvasObject->AddComponent<CanvasGroup>()->interactable = false; }},
  };
  for (const auto& c : cases) {
    clicks = 0;
    c.setup(*this);
    Click({150, 120});
    EXPECT_EQ(clicks, 0) << c.label;
    EXPECT_EQ(es().currentSelectedGameObject(), nullptr) << c.label;
    // Undo for the next case.
    button->interactable = true;
    button->SetEnabled(true);
    // The group exists only once the third case has added it, hence the null test. It stays on the
    // canvas afterwards, and the check after the loop relies on that.
    if (auto* g = canvasObject->GetComponent<CanvasGroup>()) g->interactable = true;
  }
  // A group that ignores its parents makes the button react again under a blocking group.
  canvasObject->GetComponent<CanvasGroup>()->interactable = false;
  // The button's own group is interactable by default, and by ignoring its parents it cuts off the
  // blocking group on the canvas.
  buttonObject->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  Click({150, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, PointerOverUiFollowsWhatTakesThePointer) {
  struct Case {
    const char* label;
    void (*setup)(PointerTest&);
    bool over;
  };
  // Being over the UI depends on what can be hit, not on what reacts. A button that is not
  // interactable therefore still takes the pointer, while switching off its image or raycast
  // target lets the pointer through.
  const Case cases[] = {
      {"plain widget", [](PointerTest&) {}, true},
      {"object inactive", [](PointerTest& t) { t.buttonObject->SetActive(false); }, false},
      {"image disabled", [](PointerTest& t) { t.buttonObject->GetComponent<Image>()->SetEnabled(false); }, false},
      {"not a raycast target", [](PointerTest& t) { t.buttonObject->GetComponent<Image>()->SetRaycastTarget(false); }, false},
      {"group lets raycasts through",
       [](PointerTest& t) { t.canvasObject->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
      {"canvas disabled", [](PointerTest& t) { t.canvas->SetEnabled(false); }, false},
      {"canvas object inactive", [](PointerTest& t) { t.canvasObject->SetActive(false); }, false},
      {"non-interactable still blocks", [](PointerTest& t) { t.button->interactable = false; }, true},
  };
  for (const auto& c : cases) {
    // Each case on its own widget tree.
    world.reset();
    // The objects the fixture pointed to went with the old world, so the canvas and button
    // pointers are set again below before setup touches them. The new button gets no click
    // listener, as this test counts no clicks.
    world = std::make_unique<World>(1);
    canvasObject = w().CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    buttonObject = Widget("Play", {100, 100, 200, 80});
    button = buttonObject->AddComponent<Button>();
    c.setup(*this);
    in().Queue(InputEvent::MouseMove({150, 120}));
    Frames(1);
    EXPECT_EQ(es().IsPointerOverGameObject(), c.over) << c.label;
    // This point is over the canvas but outside the button. The canvas object carries no image, so
    // bare canvas does not count as UI.
    EXPECT_FALSE(es().IsPointOverUi({50, 50})) << c.label;
  }
}

TEST_F(PointerTest, TopmostCanvasAndLaterSiblingTakeThePointer) {
  GameObject* cover = Widget("Cover", {100, 100, 50, 50});  // later sibling: drawn over the button
  GameObject* overlayObject = w().CreateObject("Overlay");
  overlayObject->AddComponent<RectTransform>();
  auto* overlay = overlayObject->AddComponent<Canvas>();
  GameObject* popup = Widget("Popup", {0, 0, 120, 120}, overlayObject);
  // Popup ends at 120, so only the cover and the button lie under {140, 140}. All three widgets
  // lie under {110, 110}, where the order of the canvases decides before the order of siblings.
  EXPECT_EQ(es().RaycastUi({140, 140}), cover);
  EXPECT_EQ(es().RaycastUi({110, 110}), popup);  // the later canvas is on top at equal order
  // The first canvas keeps order 0, so -1 puts the whole overlay beneath it, popup included.
  overlay->SetSortingOrder(-1);
  EXPECT_EQ(es().RaycastUi({110, 110}), cover);
  EXPECT_EQ(es().RaycastUi({200, 170}), buttonObject);
}

TEST_F(PointerTest, EventsGoToTheNearestHandlerUpTheHierarchy) {
  GameObject* panel = Widget("Panel", {500, 500, 400, 400});
  auto* rec = panel->AddComponent<Recorder>();
  GameObject* icon = Widget("Icon", {600, 600, 50, 50}, panel);
  // The offsets spread the input over frames: enter and press over the icon, release over bare
  // panel, and then leaving both. The icon has no handler, so what happens over it is reported to
  // the panel.
  in().Queue(InputEvent::MouseMove({620, 620}));
  in().Queue(InputEvent::MouseDown(0, {620, 620}), 1);
  in().Queue(InputEvent::MouseUp(0, {520, 520}), 2);
  in().Queue(InputEvent::MouseMove({50, 50}), 3);
  Frames(4);
  EXPECT_EQ(rec->calls, (Strings{"enter", "down", "up", "exit"}));
  // Moving between children of the same handler is not an exit.
  rec->calls.clear();
  in().Queue(InputEvent::MouseMove({620, 620}));
  // The pointer goes from the icon to the bare panel. The widget hit changes but the handler found
  // from it does not, so neither an exit nor a second enter is sent.
  in().Queue(InputEvent::MouseMove({520, 520}), 1);
  Frames(2);
  EXPECT_EQ(rec->calls, (Strings{"enter"}));
  // hovered() names the object with the handler, not the widget that was hit.
  EXPECT_EQ(es().hovered(), panel);
  (void)icon;
}

TEST_F(PointerTest, DestroyingTheButtonMidPressIsHarmless) {
  in().Queue(InputEvent::MouseDown(0, {150, 120}));
  Frames(1);
  // The press is still held at this point, so the release in the next frame finds its target gone.
  w().DestroyImmediate(buttonObject);
  in().Queue(InputEvent::MouseUp(0, {150, 120}));
  Frames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, PressOverUiDoesNotReachTheSceneBehind) {
  GameObject* cam = w().CreateObject("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  GameObject* wall = w().CreateObject("Wall");
  wall->transform().SetPosition({0, 0, 10});
  // The wall has to lie behind the button as well as at the screen centre. If it did not, the
  // empty call list after the first click would prove nothing.
  wall->AddComponent<BoxCollider>()->size = Vector3(100, 100, 1);
  auto* rec = wall->AddComponent<Recorder>();
  Click({150, 120});  // over the button
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(rec->calls.empty());
  Click({960, 540});  // over the wall, no widget there
  EXPECT_EQ(rec->calls, (Strings{"scene down"}));
  // The finger id passed here is the one IsPointerOverGameObject takes below. The touch lands on
  // the button, so the wall's list keeps its single entry.
  in().Queue(InputEvent::TouchBegan(2, {150, 120}));  // a finger over the button
  Frames(1);
  EXPECT_TRUE(es().IsPointerOverGameObject(2));
  EXPECT_EQ(rec->calls.size(), 1u);
}

}  // namespace

namespace {

class GuiCounter final : public Component {
 public:
  int calls = 0;
  void OnGUI() override { ++calls; }
};

TEST_F(PointerTest, GuiPassCallsOnGuiOnActiveEnabledComponentsOncePerFrame) {
  TypeRegistry::Instance().Register<GuiCounter>("GuiCounter");
  auto* on = w().CreateObject("On")->AddComponent<GuiCounter>();
  auto* off = w().CreateObject("Off")->AddComponent<GuiCounter>();
  off->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(on->calls, 2);
  EXPECT_EQ(off->calls, 0);
  // This switches off the whole pass, so even the enabled counter stays at 2 through a third
  // frame.
  es().guiEnabled = false;
  Frames(1);
  EXPECT_EQ(on->calls, 2);
}

}  // namespace

namespace {

// The hover hit test is redone only when something moved; whatever moves, a still pointer must
// see the enter and exit a fresh test would give.
class HoverTest : public ui_test::UiTest {
 public:
  static inline const Vector2 kPointer{550, 550};
  HoverTest() { Build(); }
  // Needs canvasObject to belong to the current world. The constructor calls it once, and the
  // table test calls it again after each change of world, because target and rec would otherwise
  // point into the old one.
  void Build() {
    target = Widget("Target", {500, 500, 100, 100});
    rec = target->AddComponent<Recorder>();
  }
  /// A widget with no handler of its own over the pointer, in `parent` (the canvas by default).
  GameObject* Cover(GameObject* parent = nullptr) { return Widget("Cover", {540, 540, 20, 20}, parent); }
  GameObject* Overlay(int order) {
    GameObject* o = w().CreateObject("Overlay");
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>()->SetSortingOrder(order);
    return o;
  }
  // Casts anew and climbs to the nearest object that takes pointer enter. Comparing this with
  // hovered() shows whether the remembered hit has gone stale.
  GameObject* FreshHover() { return FindHandler(es().RaycastUi(kPointer), Hook::PointerEnter); }
  World& scene() { return w(); }
  GameObject* target = nullptr;
  Recorder* rec = nullptr;
};

TEST_F(HoverTest, AStillPointerSeesTheUiMoveUnderIt) {
  struct Case {
    const char* label;
    void (*setup)(HoverTest&);  // before the pointer settles
    // Runs while the pointer rests and no input is queued, so the calls that follow come from the
    // change in the UI alone.
    void (*change)(HoverTest&);
    Strings calls;
  };
  auto none = [](HoverTest&) {};
  // The cover is 20 pixels wide and centred on the pointer. It is a sibling of the target or sits
  // on another canvas, so a hit on it never climbs to the recorder, and covering the target counts
  // as leaving it.
  const Case cases[] = {
      {"nothing changes", none, none, {}},
      {"moved away", none, [](HoverTest& t) { t.target->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0}); }, {"exit"}},
      {"moved in",
       [](HoverTest& t) { t.target->GetComponent<RectTransform>()->SetScreenRect({0, 0, 10, 10}); },
       [](HoverTest& t) { t.target->GetComponent<RectTransform>()->SetScreenRect({500, 500, 100, 100}); },
       {"enter"}},
      {"grown over the pointer",
       [](HoverTest& t) { t.target->GetComponent<RectTransform>()->SetScreenRect({500, 500, 10, 10}); },
       [](HoverTest& t) { t.target->GetComponent<RectTransform>()->SetSizeDelta({100, 100}); },
       {"enter"}},
      {"deactivated", none, [](HoverTest& t) { t.target->SetActive(false); }, {"exit"}},
      {"canvas's parent deactivated",
       [](HoverTest& t) { t.canvasObject->transform().SetParent(&t.scene().CreateObject("Hud")->transform()); },
       [](HoverTest& t) { t.canvasObject->transform().parent()->gameObject().SetActive(false); },
       {"exit"}},
      {"image disabled", none, [](HoverTest& t) { t.target->GetComponent<Image>()->SetEnabled(false); }, {"exit"}},
      {"no longer a raycast target", none,
       [](HoverTest& t) { t.target->GetComponent<Image>()->SetRaycastTarget(false); }, {"exit"}},
      {"group lets the pointer through", [](HoverTest& t) { t.target->AddComponent<CanvasGroup>(); },
       [](HoverTest& t) { t.target->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, {"exit"}},
      {"covered by a new widget", none, [](HoverTest& t) { t.Cover(); }, {"exit"}},
      {"cover destroyed",
       [](HoverTest& t) { t.Cover(); },
       [](HoverTest& t) { t.scene().Destroy(&t.canvasObject->transform().Find("Cover")->gameObject()); },
       {"enter"}},
      {"brought above its cover", [](HoverTest& t) { t.Cover(); },
       [](HoverTest& t) { t.target->transform().SetAsLastSibling(); }, {"enter"}},
      {"moved onto a canvas above its cover",
       [](HoverTest& t) { t.Cover(t.Overlay(1)); },
       [](HoverTest& t) { t.target->transform().SetParent(&t.scene().Find("Overlay")->transform()); },
       {"enter"}},
      {"a canvas below rises over it",
       [](HoverTest& t) { t.Cover(t.Overlay(-1)); },
       [](HoverTest& t) { t.scene().Find("Overlay")->GetComponent<Canvas>()->SetSortingOrder(1); },
       {"exit"}},
      {"screen resized under a corner widget",
       [](HoverTest& t) {
         // With anchors and pivot at {1, 1} the target hangs from the screen's top-right corner.
         // At 600 x 600 it covers 500 to 600 on both axes and so the pointer at 550; at 1920 x
         // 1080 it moves to 1820 to 1920 by 980 to 1080 and leaves the pointer behind.
         Screen::SetResolution(600, 600);  // the target's top-right corner is the screen's
         auto* rt = t.target->GetComponent<RectTransform>();
         rt->SetAnchorMin({1, 1});
         rt->SetAnchorMax({1, 1});
         rt->SetPivot({1, 1});
         rt->SetAnchoredPosition({0, 0});
       },
       [](HoverTest&) { Screen::SetResolution(1920, 1080); },
       {"exit"}},
  };
  for (const auto& c : cases) {
    world = std::make_unique<World>(1);
    canvasObject = w().CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    Build();
    c.setup(*this);
    in().Queue(InputEvent::MouseMove(kPointer));
    Frames(2);
    // Drops the enter that settling the pointer may have caused, so only calls made after the
    // change are compared.
    rec->calls.clear();
    c.change(*this);
    // An object passed to Destroy is still there until the end of the frame, so the widget beneath
    // a destroyed cover can be entered only in the second frame.
    Frames(2);
    EXPECT_EQ(rec->calls, c.calls) << c.label;
    EXPECT_EQ(es().hovered(), FreshHover()) << c.label;
  }
}

TEST_F(HoverTest, TheHitTestRunsOnlyWhenThePointerOrTheUiMoved) {
  in().Queue(InputEvent::MouseMove(kPointer));
  Frames(2);
  // Taken after the pointer has settled, so the cast for the move itself is already in the count.
  const uint64_t casts = es().hoverCasts();
  Frames(30);
  EXPECT_EQ(es().hoverCasts(), casts);
  // Objects elsewhere in the scene coming and going are no reason to cast again.
  GameObject* unit = w().CreateObject("Unit");
  unit->SetActive(false);
  unit->SetActive(true);
  w().Destroy(unit);
  Frames(2);
  EXPECT_EQ(es().hoverCasts(), casts);
  in().Queue(InputEvent::MouseMove({551, 550}));
  Frames(1);
  EXPECT_EQ(es().hoverCasts(), casts + 1);
  // A press casts again even though the pointer has not moved since the last frame, which makes
  // two casts more than at rest.
  in().Queue(InputEvent::MouseDown(0, {551, 550}));
  Frames(1);
  EXPECT_EQ(es().hoverCasts(), casts + 2);
  // A handler that arrives above the widget hit takes the next enter without a new cast.
  GameObject* plain = Widget("Plain", {700, 700, 50, 50});
  in().Queue(InputEvent::MouseUp(0, {710, 710}));
  Frames(2);
  // The pointer is now over Plain, but neither Plain nor the canvas above it handles pointer
  // enter, so nothing counts as hovered.
  EXPECT_EQ(es().hovered(), nullptr);
  const uint64_t before = es().hoverCasts();
  auto* late = plain->AddComponent<Recorder>();
  // The hit widget is remembered, and the search for a handler starts from it again without a
  // cast. That is how a handler added under a resting pointer gets its enter.
  Frames(1);
  EXPECT_EQ(es().hoverCasts(), before);
  EXPECT_EQ(late->calls, (Strings{"enter"}));
  EXPECT_EQ(es().hovered(), plain);
}

// Canvases are kept by the event system from waking to destroy; among equal sorting orders the
// one created later is on top, whenever each woke.
TEST_F(HoverTest, CanvasesStayInCreationOrderWhenTheyWakeLate) {
  // Deferred creation allows the object to be made inactive before it is finished, so its canvas
  // does not wake until SetActive(true) below. It is thus created before Overlay but wakes after
  // it.
  GameObject* early = w().CreateObjectDeferred("Early", nullptr);
  early->SetActive(false);
  early->AddComponent<RectTransform>();
  early->AddComponent<Canvas>();
  w().FinishCreation(*early);
  GameObject* late = Overlay(0);
  GameObject* underLate = Cover(late);
  GameObject* underEarly = Cover(early);
  early->SetActive(true);  // wakes after the later canvas
  EXPECT_EQ(es().RaycastUi(kPointer), underLate);
  w().DestroyImmediate(late);
  // With the later canvas gone, the early one is on top of the fixture's canvas, which was created
  // before it.
  EXPECT_EQ(es().RaycastUi(kPointer), underEarly);
  w().DestroyImmediate(early);
  EXPECT_EQ(es().RaycastUi(kPointer), target);
  EXPECT_EQ(es().canvases().size(), 1u);
}

class GuiJournal final : public Component {
 public:
  // Must be set before the next frame, because OnGUI uses it without a null test. The add helper
  // below does so right after attaching.
  std::vector<std::string>* journal = nullptr;
  void OnGUI() override { journal->push_back(gameObject().name); }
};

// The immediate-mode pass keeps its listeners from attaching to destroy, in creation order.
TEST_F(HoverTest, GuiPassVisitsListenersInCreationOrder) {
  TypeRegistry::Instance().Register<GuiJournal>("GuiJournal");
  std::vector<std::string> journal;
  auto add = [&](const char* name, Transform* parent = nullptr) {
    GameObject* o = w().CreateObject(name, parent);
    o->AddComponent<GuiJournal>()->journal = &journal;
    return o;
  };
  GameObject* folder = w().CreateObject("Folder");
  folder->SetActive(false);
  // Attached under an inactive folder, so it is not called in the first frame but keeps its place
  // ahead of b and c.
  add("a", &folder->transform());
  GameObject* b = add("b");
  add("c");
  Frames(1);
  EXPECT_EQ(journal, (Strings{"b", "c"}));
  journal.clear();
  folder->SetActive(true);
  w().Destroy(b);
  Frames(2);
  EXPECT_EQ(journal, (Strings{"a", "b", "c", "a", "c"}));  // b goes at the end of its frame
}

}  // namespace
