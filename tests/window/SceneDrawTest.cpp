// Drawing a known scene in a hidden window: pixels where the camera and the layout put things,
// many units in few draw calls, models as their colliders, labels for buttons without art,
// window events as input (a right drag as a finger), a resize re-laying the UI.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/DrawList.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int kW = 320, kH = 180;

struct Rgb {
  int r, g, b;
};
// Tests count y from the bottom as the layout does, while image rows run from the top: in a 180
// pixel high image y 0 reads row 179. Red sits in the highest byte of the packed pixel, and the
// lowest byte is dropped.
Rgb PixelAt(const engine::Image8& img, int x, int yFromBottom) {
  const uint32_t p = img.At(x, img.height - 1 - yFromBottom);
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255)};
}
// Red is judged mostly by ratio, so a darkened red still passes: 90,20,20 is red, 90,40,40 is not.
bool IsRed(Rgb p) { return p.r > 80 && p.r > 3 * p.g && p.r > 3 * p.b; }
bool IsGreen(Rgb p) { return p.g > 150 && p.r < 60 && p.b < 60; }

class SceneDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine::RegisterEngineTypes(); }
  void SetUp() override {
    engine::WindowOptions o;
    o.width = kW;
    o.height = kH;
    o.hidden = true;
    o.vsync = false;
    std::string error;
    window = engine::Window::Open(o, error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(renderer.Init(VARNDEL_FONT_FILE, error)) << error;
    FreshWorld();
  }
  // The old world is destroyed before the new one is built; assigning directly would let two
  // worlds exist for a moment. The new world then gets the window's size, which the layout and the
  // camera's screen points depend on.
  void FreshWorld() {
    world.reset();
    world = std::make_unique<engine::World>(7);
    window->ApplySize(*world);
  }
  // The world goes first, while the window and the renderer still exist.
  void TearDown() override { world.reset(); }

  // The camera stays at the origin unless a test moves it, and sees objects at positive z. The
  // black background matters: several tests tell "not drawn" by a pixel that is nearly black.
  engine::Camera* AddCamera(bool orthographic) {
    auto* o = world->CreateObject("Main Camera");
    o->tag = "MainCamera";
    auto* c = o->AddComponent<engine::Camera>();
    c->orthographic = orthographic;
    c->clearFlags = engine::CameraClearFlags::SolidColor;
    c->backgroundColor = Color::Black();
    return c;
  }
  engine::GameObject* AddBox(Vector3 at, Color color) {
    auto* o = world->CreateObject("Box");
    o->transform().SetPosition(at);
    o->AddComponent<engine::MeshFilter>()->mesh = "Cube";
    o->AddComponent<engine::MeshRenderer>()->material()->SetColor(color);
    return o;
  }
  // Each call makes a canvas of its own. The rect is in screen pixels with y from the bottom, the
  // same coordinates that PixelAt takes.
  engine::GameObject* AddButton(const engine::Rect& r, Color color) {
    auto* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* b = world->CreateObject("Button", &canvas->transform());
    b->AddComponent<engine::RectTransform>()->SetScreenRect(r);
    b->AddComponent<engine::Image>()->color = color;
    b->AddComponent<engine::Button>();
    return b;
  }
  // Steps the world one frame first, so changes made since the last call are in the picture. The
  // draw list stays in the fixture for tests that inspect it, and the window's current size is
  // used, so the image follows a resize.
  engine::Image8 Draw() {
    world->Step();
    list = engine::BuildDrawList(*world);
    renderer.Draw(list, window->width(), window->height());
    return renderer.ReadPixels(window->width(), window->height());
  }

  // Members are destroyed in reverse order, so the renderer, which is set up only after the window
  // opens, is also gone before the window closes.
  std::unique_ptr<engine::Window> window;
  engine::GlRenderer renderer;
  std::unique_ptr<engine::World> world;
  engine::DrawList list;
};

TEST_F(SceneDrawTest, TheCameraPutsARedBoxLeftOfCentreAndTheButtonDrawsAtItsRect) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    // A second camera in the same world would also carry the MainCamera tag, so each projection
    // starts with an empty world.
    FreshWorld();
    engine::Camera* cam = AddCamera(ortho);
    AddBox({-2, 0, 10}, Color::Red());
    AddButton({240, 20, 60, 30}, Color::Green());
    const engine::Image8 img = Draw();
    ASSERT_EQ(img.width, kW);
    const Vector3 s = cam->WorldToScreenPoint({-2, 0, 10});
    // Stops the test if the box is not left of centre, since the mirror check below would then
    // prove nothing. A box drawn at x 100 has its mirror point at 220.
    ASSERT_LT(s.x, kW / 2.f);
    EXPECT_TRUE(IsRed(PixelAt(img, static_cast<int>(s.x), static_cast<int>(s.y))));
    // Its mirror image right of centre is background.
    const Rgb mirror = PixelAt(img, kW - static_cast<int>(s.x), static_cast<int>(s.y));
    EXPECT_LT(mirror.r + mirror.g + mirror.b, 30);
    // The button covers x 240 to 300 and y 20 to 50. The probes are its centre, one pixel inside
    // the lower left corner, two pixels left of it and two pixels above it.
    EXPECT_TRUE(IsGreen(PixelAt(img, 270, 35)));
    EXPECT_TRUE(IsGreen(PixelAt(img, 241, 21)));
    EXPECT_FALSE(IsGreen(PixelAt(img, 238, 35)));
    EXPECT_FALSE(IsGreen(PixelAt(img, 270, 52)));
  }
}

TEST_F(SceneDrawTest, ADisabledButtonIsDimmedAndAnInactiveOneIsNotDrawn) {
  AddCamera(false);
  auto* b = AddButton({100, 50, 80, 40}, Color::Green());
  // The point 140,70 is the centre of the button's rect, which spans 100 to 180 and 50 to 90.
  const int lit = PixelAt(Draw(), 140, 70).g;
  b->GetComponent<engine::Button>()->interactable = false;
  const int dim = PixelAt(Draw(), 140, 70).g;
  // Two bounds are needed: a lit green of 255 must fall below 153, yet stay above 20, or a button
  // that vanished would pass as dimmed.
  EXPECT_LT(dim, lit * 0.6);
  EXPECT_GT(dim, 20);
  b->SetActive(false);
  EXPECT_LT(PixelAt(Draw(), 140, 70).g, 10);
}

TEST_F(SceneDrawTest, AButtonWithoutArtOrTextIsLabelledFromItsSprite) {
  AddCamera(false);
  auto* zoom = AddButton({10, 10, 120, 50}, Color::White());
  zoom->GetComponent<engine::Image>()->sprite = "ButtonZoomIn";
  auto* withText = AddButton({10, 80, 120, 50}, Color::White());
  withText->GetComponent<engine::Image>()->sprite = "ButtonPlay";
  auto* label = world->CreateObject("Label", &withText->transform());
  label->AddComponent<engine::RectTransform>();
  label->AddComponent<engine::Text>()->text = "Go";
  // This one has a Button component too, but its sprite name must not yield a label.
  auto* plain = AddButton({150, 10, 120, 50}, Color::White());
  plain->GetComponent<engine::Image>()->sprite = "GoldPanel";
  const engine::Image8 img = Draw();
  std::vector<std::string> texts;
  for (const auto& t : list.texts) texts.push_back(t.text);
  // The whole list is compared, so an extra label, a second one for the same button or another
  // order fails as well. "ButtonZoomIn" loses its prefix and is split into words; "ButtonPlay"
  // gives nothing because the button has a text child.
  EXPECT_EQ(texts, (std::vector<std::string>{"Zoom In", "Go"}));
  // The label is drawn: white pixels inside the zoom button's name-coloured face.
  int white = 0;
  for (int y = 10; y < 60; ++y)
    for (int x = 10; x < 130; ++x) {
      const Rgb p = PixelAt(img, x, y);
      white += p.r > 240 && p.g > 240 && p.b > 240;
    }
  // The face has 120 x 50 = 6000 pixels, so this asks for some strokes of text and not for an
  // exact glyph shape.
  EXPECT_GT(white, 30);
}

TEST_F(SceneDrawTest, SixteenHundredUnitsDrawInOneInstancedCallPerShape) {
  AddCamera(false)->transform().SetPosition({0, 30, -60});
  for (int i = 0; i < 1600; ++i) {
    auto* u = world->CreateObject("Unit");
    // Rows of 40 units, two apart: unit 41 stands at x -38, z 2. The block reaches from x -40 to
    // 38 and z 0 to 78, in front of the raised camera.
    u->transform().SetPosition({static_cast<float>(i % 40) * 2 - 40, 0, static_cast<float>(i / 40) * 2});
    // The units have a collider and no mesh, so the capsules in the list come from the colliders
    // alone.
    u->AddComponent<engine::CapsuleCollider>();
    if (i % 2) u->tag = "Enemy";
  }
  engine::StandInStyle style;
  style.byTag["Enemy"] = Color::Red();
  // The steps of Draw are repeated here because the list has to be built with a style.
  world->Step();
  list = engine::BuildDrawList(*world, style);
  renderer.Draw(list, kW, kH);
  EXPECT_EQ(list.opaque[static_cast<size_t>(engine::MeshKind::Capsule)].size(), 1600u);
  // The world holds nothing but capsules and a camera, so a single call must cover all 1600, in
  // both colours.
  EXPECT_EQ(renderer.drawCalls(), 1);
  const auto& first = list.opaque[static_cast<size_t>(engine::MeshKind::Capsule)];
  // Relies on the list keeping creation order: unit 1 is odd and tagged Enemy, unit 0 has no tag
  // and falls back to the ground colour.
  EXPECT_EQ(first[1].color, Color::Red());
  EXPECT_EQ(first[0].color, style.ground);
}

TEST_F(SceneDrawTest, AModelShowsAsTheColliderItBelongsTo) {
  AddCamera(false);
  auto box = [&](engine::GameObject* o, Vector3 size, Vector3 centre) {
    auto* c = o->AddComponent<engine::BoxCollider>();
    c->size = size;
    c->center = centre;
  };
  // Returns the renderer so that a caller can colour the material, as the ground's visual does.
  auto model = [&](engine::GameObject* o, const char* mesh) {
    o->AddComponent<engine::MeshFilter>()->mesh = mesh;
    return o->AddComponent<engine::MeshRenderer>();
  };
  // A tree as tall as its collider, the ground as wide as its parent's, a model without any at
  // its own size; the material's colour where there is one, the model's name colour otherwise.
  auto* tree = world->CreateObject("Tree");
  tree->transform().SetPosition({10, 0, 0});
  model(tree, "Tree");
  // The collider's centre is an offset from the object: the tree at 10,0,0 is expected at
  // 10,3.5,0. For the ground below, y 3 and offset -0.5 give 2.5.
  box(tree, {2, 7, 2}, {0, 3.5f, 0});
  auto* ground = world->CreateObject("Ground");
  ground->transform().SetPosition({0, 3, 0});
  box(ground, {1100, 1, 820}, {0, -0.5f, 0});
  auto* visual = world->CreateObject("GroundVisual", &ground->transform());
  // The visual is turned, but the expected size stays 1100,1,820 along the collider's own axes, so
  // the turn must not reach the drawn box.
  visual->transform().SetLocalEulerAngles({-90, 0, 0});
  model(visual, "GroundPlane")->material()->SetColor(Color::Green());
  auto* road = world->CreateObject("Road");
  road->transform().SetPosition({0, 0, 30});
  model(road, "Road");
  world->Step();
  list = engine::BuildDrawList(*world);
  const auto& cubes = list.opaque[static_cast<size_t>(engine::MeshKind::Cube)];
  // One cube each for the tree, the ground and the road; a fourth would be the ground's collider
  // drawn beside its visual. The cases below follow the order in which the objects were created.
  ASSERT_EQ(cubes.size(), 3u) << "the ground's collider draws once, through its visual";
  struct Case {
    const char* name;
    Vector3 centre, size;
    Color color;
  } cases[] = {{"tree", {10, 3.5f, 0}, {2, 7, 2}, engine::NamedColor("Tree")},
               {"ground", {0, 2.5f, 0}, {1100, 1, 820}, Color::Green()},
               {"road", {0, 0, 30}, {1, 1, 1}, engine::NamedColor("Road")}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].name);
    // In a glm matrix column 3 is the position, and the lengths of columns 0 to 2 are the scale
    // along each axis, which equals the box size for a cube of side 1.
    const glm::mat4& m = cubes[i].model;
    EXPECT_NEAR(glm::length(Vector3(m[3]) - cases[i].centre), 0, 1e-3f);
    EXPECT_NEAR(glm::length(Vector3(m[0])), cases[i].size.x, 1e-3f);
    EXPECT_NEAR(glm::length(Vector3(m[1])), cases[i].size.y, 1e-3f);
    EXPECT_NEAR(glm::length(Vector3(m[2])), cases[i].size.z, 1e-3f);
    EXPECT_EQ(cubes[i].color, cases[i].color);
  }
}

TEST_F(SceneDrawTest, WindowEventsBecomeTheFramesInput) {
  auto& input = world->Module<engine::InputModule>();
  // SDL copies the event into its queue, so one variable can be changed and pushed again. A return
  // of 1 means queued; 0 would mean filtered out.
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 10;
  down.button.y = 20;
  push(down);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_LSHIFT;
  push(key);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 9001;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  push(finger);
  finger.tfinger.fingerId = 9002;
  push(finger);
  // Events are collected first and become the input of the step that follows, so both calls are
  // needed before any check.
  ASSERT_TRUE(window->PumpEvents(*world));
  world->Step();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // A mouse position is the middle of its pixel with y turned over: window y 20 becomes 180 - 20.5
  // = 159.5.
  EXPECT_EQ(input.mousePosition(), Vector2(10.5f, kH - 20.5f));
  EXPECT_TRUE(input.GetKeyDown("left shift"));
  ASSERT_EQ(input.touchCount(), 2);
  // The system's finger ids are replaced by small numbers in order of arrival: 9001 becomes 0 and
  // 9002 becomes 1.
  EXPECT_EQ(input.touches()[0].fingerId, 0);
  EXPECT_EQ(input.touches()[1].fingerId, 1);
  // Finger events carry fractions of the window from the top left: 0.25 down is 45 pixels from the
  // top, so 135 from the bottom.
  EXPECT_EQ(input.touches()[0].position, Vector2(kW * 0.5f, kH * 0.75f));
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Began);

  // Lifting the first finger frees its id for the next touch; the second keeps its own.
  finger.type = SDL_FINGERUP;
  finger.tfinger.fingerId = 9001;
  push(finger);
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 9003;
  push(finger);
  ASSERT_TRUE(window->PumpEvents(*world));
  world->Step();
  std::vector<int> ids;
  for (const auto& t : input.touches()) ids.push_back(t.fingerId);
  // Id 0 appears twice in this frame: first the touch that ended, last the new finger that took
  // over its number. Code that looks up touches by id must expect this.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(window->PumpEvents(*world));
}

TEST_F(SceneDrawTest, ARightDragIsAFingerAndARightClickIsNot) {
  auto& input = world->Module<engine::InputModule>();
  // The motion and button members share storage in SDL_Event, so only the one that fits the type
  // is filled. The motion carries no button state, so the drag has to be recognised from the
  // earlier button press.
  auto send = [&](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_RIGHT;
      e.button.x = x;
      e.button.y = y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  auto frame = [&] {
    ASSERT_TRUE(window->PumpEvents(*world));
    world->Step();
  };
  // A click, a wobble of a few pixels included, is the right button and nothing more.
  send(SDL_MOUSEBUTTONDOWN, 100, 100);
  send(SDL_MOUSEMOTION, 102, 101);
  frame();
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  send(SDL_MOUSEBUTTONUP, 102, 101);
  frame();
  // The move of 2 and 1 pixels stayed below what counts as a drag, so no touch is left, not even
  // an ended one.
  EXPECT_EQ(input.touchCount(), 0);

  // A drag is a finger from where the button went down, moving with the mouse, lifted with it.
  send(SDL_MOUSEBUTTONDOWN, 100, 100);
  frame();
  send(SDL_MOUSEMOTION, 130, 100);
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Began);
  // The touch begins where the mouse is now, not where the button went down. The distance from the
  // press is in the delta instead: 130 - 100 = 30.
  EXPECT_EQ(input.touches()[0].position, Vector2(130.5f, kH - 100.5f));
  EXPECT_EQ(input.touches()[0].deltaPosition, Vector2(30, 0));
  send(SDL_MOUSEMOTION, 150, 90);
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Moved);
  // Window y fell from 100 to 90, which is upwards, so the delta's y is +10.
  EXPECT_EQ(input.touches()[0].deltaPosition, Vector2(20, 10));
  send(SDL_MOUSEBUTTONUP, 150, 90);
  frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);
  // An ended touch is reported for one frame and is gone in the next.
  frame();
  EXPECT_EQ(input.touchCount(), 0);
}

// Without a display SDL falls back to drawing into memory; a window meant to be seen must then
// fail, not run where nobody can see or close it. A hidden one may draw there.
TEST(WindowOpenTest, AVisibleWindowWithoutADisplayIsRefused) {
  // SDL reads the driver variable when video starts, so the change below would have no effect
  // while video is already running.
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "another window holds the video driver";
  const char* before = std::getenv("SDL_VIDEODRIVER");
  // The text is copied because setenv may invalidate the pointer from getenv; afterwards the
  // pointer is only tested for null. That test keeps "was not set" apart from "was set but empty"
  // when the variable is restored.
  const std::string saved = before ? before : "";
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::WindowOptions o;
  o.width = 64;
  o.height = 64;
  std::string error;
  auto window = engine::Window::Open(o, error);
  if (before) ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else ::unsetenv("SDL_VIDEODRIVER");
  EXPECT_FALSE(window);
  EXPECT_NE(error.find("no display to show a window on"), std::string::npos) << error;
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO)) << "the refused window lets go of the driver";
}

TEST_F(SceneDrawTest, AWindowSizeChangeReLaysTheUi) {
  AddCamera(false);
  auto* canvas = world->CreateObject("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  auto* c = canvas->AddComponent<engine::Canvas>();
  // The reference equals the first window size, so the scale starts at 1 and becomes 2 at 640 x
  // 360.
  c->SetReferenceResolution({320, 180});
  auto* bar = world->CreateObject("Bar", &canvas->transform());
  auto* rt = bar->AddComponent<engine::RectTransform>();
  // The anchors span the full width at the bottom edge, so a width delta of 0 means as wide as the
  // screen, and the bar is 20 units high.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 0});
  rt->SetPivot({0.5f, 0});
  rt->SetSizeDelta({0, 20});
  bar->AddComponent<engine::Image>()->color = Color::Green();
  EXPECT_TRUE(IsGreen(PixelAt(Draw(), kW - 2, 5)));

  window->SetSize(640, 360);
  bool resized = false;
  // The new size arrives as a window event, so the test pumps for up to about a second until the
  // screen reports it.
  for (int i = 0; i < 100 && !resized; ++i) {
    SDL_Delay(10);
    window->PumpEvents(*world);
    resized = engine::Screen::width() == 640;
  }
  ASSERT_TRUE(resized);
  EXPECT_EQ(engine::Screen::height(), 360);
  // As the play loop does every frame: the new size reaches the buffers at a later swap, when the
  // window system has resized them (on a busy machine, not always the first).
  engine::Image8 img;
  for (int i = 0; i < 100; ++i) {
    window->Present();
    img = Draw();
    // Both points lie outside the old bar, which ended at x 320 and y 20. If they never turn green
    // the loop runs out, and the checks below report the last image.
    if (img.width == 640 && IsGreen(PixelAt(img, 638, 5)) && IsGreen(PixelAt(img, 320, 38))) break;
    SDL_Delay(10);
  }
  // Stops here on a wrong size, before pixels are read at x 638.
  ASSERT_EQ(img.width, 640);
  // Stretched across the wider screen and scaled with it: twice as tall.
  EXPECT_EQ(rt->rect(), (engine::Rect{0, 0, 640, 40}));
  EXPECT_TRUE(IsGreen(PixelAt(img, 638, 5)));
  EXPECT_TRUE(IsGreen(PixelAt(img, 320, 38)));
  EXPECT_FALSE(IsGreen(PixelAt(img, 320, 42)));
}

}  // namespace
