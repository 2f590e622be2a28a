// The battle camera: start position by screen shape, zoom mapping and level gate, zoom buttons and
// pinch, drag pan with its limits and start freeze, the camera hand-over, and the free camera.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "engine/assets/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Scrollbar.h"
#include "game/battle/CamController.h"
#include "game/battle/CameraAspect.h"
#include "game/battle/GameModel.h"
#include "game/battle/Inertia.h"
#include "game/battle/MoveCamera.h"
#include "game/battle/PinchZoom.h"

using namespace engine;
using namespace game;

namespace {

// Runs the battle camera's components on small hand-built scenes, feeding them touches, clicks and
// keys through the input queue and reading back transforms, the zoom bar and the stored zoom.
// CameraTest covers the start position, the zoom, the hand-over to a root object and the free
// camera; PanTest has its own rig with limit markers for drag and coast. Stored level and zoom
// must be set before the zoom component starts, because it picks its first value then. Panning
// tests first let the start freeze run out.
struct CameraTest : screen_test::ScreenTest {
  Camera* MakeCamera() {
    GameObject* go = w().CreateObject("Main Camera");
    go->tag = "MainCamera";
    return go->AddComponent<Camera>();
  }
  /// A camera with the zoom on it and a zoom bar; started.
  PinchZoom* MakeZoom(Scrollbar** barOut = nullptr) {
    // The bar and the speed are assigned after the component is added but before the single frame
    // run here, so they are in place when it starts. The bar is an object of its own, not a child
    // of the camera.
    Camera* cam = MakeCamera();
    auto* bar = w().CreateObject("Bar")->AddComponent<Scrollbar>();
    auto* zoom = cam->gameObject().AddComponent<PinchZoom>();
    zoom->_slider = bar;
    zoom->perspectiveZoomSpeed = 0.002f;
    Frames(1);
    if (barOut) *barOut = bar;
    return zoom;
  }
  static float Height(const PinchZoom& z) { return z.zoomCamera->transform().position().y; }
  static float Tilt(const PinchZoom& z) { return z.zoomCamera->transform().localEulerAngles().x; }
};

TEST_F(CameraTest, StartPositionIsTheSameForWideAndNarrowScreens) {
  // Width to height is 2, about 1.33 and 1.5, and the resolution is set before each rig starts.
  for (auto [width, height] : {std::pair{2000, 1000}, {1024, 768}, {1500, 1000}}) {
    Screen::SetResolution(width, height);
    auto* aspect = w().CreateObject("Rig")->AddComponent<CameraAspect>();
    Frames(1);
    const Vector3 p = aspect->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, -111.9f) << width << "x" << height;
    EXPECT_FLOAT_EQ(p.y, 15.f);
    EXPECT_FLOAT_EQ(p.z, -81.f);
    // The shared start position must match the rig's own, since it is a static that can be read
    // without the rig.
    EXPECT_EQ(CameraAspect::CameraStartPos, p);
  }
}

TEST_F(CameraTest, ZoomMapsToHeightAndTiltAndClamps) {
  PinchZoom* zoom = MakeZoom();
  // An x other than zero shows that zooming leaves the sideways position alone.
  zoom->transform().SetPosition({-20, 0, 0});
  struct Row { float t, height, tilt; };
  // Height runs from 100 to 30 and tilt from 50 to 40 degrees as t goes from 0 to 1, with z always
  // minus the height. At 0.8 that is 100 - 56 = 44 and 50 - 8 = 42; -1 and 2 are held to the ends.
  for (const Row& row : {Row{0, 100, 50}, Row{1, 30, 40}, Row{0.5f, 65, 45}, Row{0.8f, 44, 42},
                         Row{-1, 100, 50}, Row{2, 30, 40}}) {
    zoom->ApplyZoom(row.t);
    const Vector3 p = zoom->zoomCamera->transform().position();
    EXPECT_NEAR(p.y, row.height, 1e-3) << "t " << row.t;
    EXPECT_NEAR(p.z, -row.height, 1e-3) << "t " << row.t;
    EXPECT_NEAR(p.x, -20, 1e-3) << "the camera keeps the zoom component's x";
    EXPECT_NEAR(Tilt(*zoom), row.tilt, 1e-3) << "t " << row.t;
  }
}

TEST_F(CameraTest, StartUsesStoredZoomOnlyFromUnlockLevel) {
  struct Row { int level; float stored; float expected; };  // stored < 0: none stored
  // Below level 15 a stored 0.3 is ignored in favour of 0.8. From 15 on the stored value is used,
  // or 0.5 when there is none.
  for (const Row& row : {Row{1, -1, 0.8f}, Row{14, 0.3f, 0.8f}, Row{15, -1, 0.5f}, Row{15, 0.3f, 0.3f},
                         Row{40, 1.f, 1.f}}) {
    // Start writes the value it used back to storage, so without this the previous row's zoom
    // would pass for a stored one.
    Prefs::DeleteKey(GameModel::ZOOM_VALUE);
    GameModel::SetLevel(row.level);
    if (row.stored >= 0) GameModel::SetZoom(row.stored);
    Scrollbar* bar = nullptr;
    PinchZoom* zoom = MakeZoom(&bar);
    EXPECT_FLOAT_EQ(bar->value(), row.expected) << "level " << row.level;
    EXPECT_FLOAT_EQ(GameModel::GetZoom(), row.expected) << "stored, level " << row.level;
    EXPECT_NEAR(Height(*zoom), 100 - 70 * row.expected, 1e-3);
    EXPECT_FALSE(zoom->enabled()) << "no pinch until play is pressed";
    EXPECT_EQ(PinchZoom::Instance.Get(), zoom);
    // Camera and bar are separate objects, so both have to go before the next row builds its own
    // pair.
    w().DestroyImmediate(&zoom->gameObject());
    w().DestroyImmediate(&bar->gameObject());
  }
  EXPECT_TRUE(log.Contains("PINCHZOOMMain Camera"));
}

TEST_F(CameraTest, ZoomButtonsStopAtTheEndsOfTheBar) {
  GameModel::SetLevel(20);
  GameModel::SetZoom(0.9f);
  Scrollbar* bar = nullptr;
  PinchZoom* zoom = MakeZoom(&bar);
  // From 0.9 a full step would pass the end, so the bar stops at 1; the second press then has no
  // room left.
  zoom->OnButtonZoomIn();
  EXPECT_FLOAT_EQ(bar->value(), 1.f);
  zoom->OnButtonZoomIn();
  EXPECT_FLOAT_EQ(bar->value(), 1.f);
  EXPECT_FLOAT_EQ(GameModel::GetZoom(), 1.f);
  EXPECT_NEAR(Height(*zoom), 30, 1e-3);
  // The step itself is not pinned down: four presses must take the bar from 1 to 0, which a step
  // of a quarter or more does.
  for (int i = 0; i < 4; ++i) zoom->OnButtonZoomOut();
  EXPECT_FLOAT_EQ(bar->value(), 0.f);
  EXPECT_FLOAT_EQ(GameModel::GetZoom(), 0.f);
  EXPECT_NEAR(Height(*zoom), 100, 1e-3);
}

TEST_F(CameraTest, DelayedApplyFollowsTheBarAfterStart) {
  GameModel::SetLevel(20);
  Scrollbar* bar = nullptr;
  PinchZoom* zoom = MakeZoom(&bar);
  // Moves the bar without calling its listeners, so the camera is still at the height for 0.5,
  // which is 65. Only the delayed apply can then bring it to 100.
  bar->SetValueWithoutNotify(0);  // moved before the delayed apply falls due
  w().RunFor(0.12f);
  EXPECT_NEAR(Height(*zoom), 100, 1e-3);
}

TEST_F(CameraTest, SpreadingTwoFingersZoomsInOnlyWhileEnabled) {
  GameModel::SetLevel(20);
  Scrollbar* bar = nullptr;
  PinchZoom* zoom = MakeZoom(&bar);
  ASSERT_FLOAT_EQ(bar->value(), 0.5f);
  // Press, move and lift each get a frame of their own, because the zoom compares the finger
  // distance of one frame with that of the frame before. Both fingers move in the same frame.
  auto pinch = [&] {
    input().Queue(InputEvent::TouchBegan(0, {900, 500}));
    input().Queue(InputEvent::TouchBegan(1, {1000, 500}));
    w().Step();
    input().Queue(InputEvent::TouchMoved(0, {850, 500}));
    input().Queue(InputEvent::TouchMoved(1, {1050, 500}));
    w().Step();
    input().Queue(InputEvent::TouchEnded(0, {850, 500}));
    input().Queue(InputEvent::TouchEnded(1, {1050, 500}));
    w().Step();
  };
  // The same gesture is made twice, so the enabled flag is the only difference between the two
  // results.
  pinch();
  EXPECT_FLOAT_EQ(bar->value(), 0.5f) << "disabled until play";
  zoom->SetEnabled(true);
  pinch();
  // 100 px apart before, 200 after: 100 px of spread at 0.002 a pixel.
  EXPECT_NEAR(bar->value(), 0.7f, 1e-5);
  EXPECT_NEAR(GameModel::GetZoom(), 0.7f, 1e-5);
  // A bar value of 0.7 puts the camera at 51.
  EXPECT_NEAR(Height(*zoom), 100 - 70 * 0.7f, 1e-3);
}

// A rig whose own position the pan moves and checks against markers at x ±230, z -170..60.
struct PanTest : screen_test::ScreenTest {
  Inertia* pan = nullptr;
  void SetUp() override {
    GameObject* rig = w().CreateObject("Rig");
    pan = rig->AddComponent<Inertia>();
    // The pan moves its reference object; here that is the rig itself, so reading the component's
    // own position shows the movement.
    pan->refObject = &rig->transform();
    auto marker = [&](const char* name, Vector3 p) {
      GameObject* m = w().CreateObject(name);
      m->transform().SetPosition(p);
      return Ref<Transform>(&m->transform());
    };
    pan->_minXPos = marker("MinX", {-230, 0, 0});
    pan->_maxXPos = marker("MaxX", {230, 0, 0});
    pan->_minZPos = marker("MinZ", {0, 0, -170});
    pan->_maxZPos = marker("MaxZ", {0, 0, 60});
  }
  Vector3 At() const { return pan->transform().position(); }
  void Place(Vector3 p) { pan->transform().SetPosition(p); }
  /// A one-finger drag from `from`, moving by `step` pixels a frame for `frames` frames, then lifted.
  void Drag(Vector2 from, Vector2 step, int frames) {
    // Each Apply takes a frame, so a drag of n moves lasts n + 2 frames, counting the press and
    // the lift.
    Apply(InputEvent::TouchBegan(0, from));
    Vector2 p = from;
    for (int i = 0; i < frames; ++i) {
      p += step;
      Apply(InputEvent::TouchMoved(0, p));
    }
    Apply(InputEvent::TouchEnded(0, p));
  }
};

TEST_F(PanTest, DragPansAgainstTheFingerOncePerFrame) {
  // Gets past the first 0.2 s, in which drags are ignored.
  w().RunFor(0.3f);
  Place({0, 40, -40});
  Apply(InputEvent::TouchBegan(0, {960, 540}));
  Apply(InputEvent::TouchMoved(0, {1060, 540}));
  EXPECT_NEAR(At().x, -10, 1e-4) << "100 px right moves the rig 10 units toward -x";
  // Only y changes in this move. That x stays at -10 shows each frame adds its own finger
  // movement, not the whole distance since the press.
  Apply(InputEvent::TouchMoved(0, {1060, 640}));
  EXPECT_NEAR(At().x, -10, 1e-4);
  EXPECT_NEAR(At().z, -47, 1e-4) << "100 px up moves it 7 units toward -z";
  EXPECT_TRUE(pan->dragging);
}

TEST_F(PanTest, NothingPansInTheFirstFifthOfASecond) {
  Place({0, 40, -40});
  Drag({960, 540}, {100, 0}, 8);  // 10 frames, all within 0.2 s of the start
  w().Step();
  EXPECT_EQ(At(), Vector3(0, 40, -40));
  // The velocity must be zero too, or the ignored drag would turn into a coast once the freeze
  // ends.
  EXPECT_EQ(pan->speed, Vector3(0));
}

TEST_F(PanTest, DragsThatBeginInTheTopOrLeftBandDoNotPan) {
  w().RunFor(0.3f);
  // On a 1920 by 1080 screen these are y 972, near the top, and x 96, near the left edge. Where
  // the press began decides, not where the finger goes.
  for (Vector2 start : {Vector2{960, 0.9f * 1080}, Vector2{0.05f * 1920, 540}}) {
    Place({0, 40, -40});
    Drag(start, {0, -20}, 3);
    // Leaves time for a coast, which would also show that the drag had been taken up.
    w().RunFor(0.2f);
    EXPECT_EQ(At(), Vector3(0, 40, -40)) << "drag from " << start.x << "," << start.y;
  }
}

TEST_F(PanTest, ReleaseCoastsAndNearAnXLimitHardlyAtAll) {
  w().RunFor(0.3f);
  auto coast = [&](Vector3 start) {
    Place(start);
    Drag({960, 540}, {-100, 0}, 3);  // toward +x, 10 units a frame
    // Measured from the release, so the distance covered by the drag itself does not count.
    const float released = At().x;
    w().RunFor(0.5f);
    return At().x - released;
  };
  const float open = coast({0, 40, -40});
  // The three moves carry the rig 30 units to x -185, still only 45 from the limit at -230. The
  // velocity is dropped even though the rig is heading away from that limit.
  const float nearLimit = coast({-215, 40, -40});
  EXPECT_GT(open, 5.f) << "the rig coasts on after the finger lifts";
  EXPECT_GE(nearLimit, 0.f);
  EXPECT_LT(nearLimit, 0.5f * open) << "the smoothed velocity was dropped within 100 units of the limit";
}

TEST_F(PanTest, RigBeyondALimitSnapsBackAndStops) {
  w().RunFor(0.3f);
  Place({240, 40, -40});
  // Speed has the sign of the finger's movement, so a negative x speed carries the rig toward +x.
  pan->speed = Vector3(-50, 0, 0);  // pushing further out toward +x
  pan->avgSpeed = Vector3(-50, 0, 0);
  w().Step();
  EXPECT_FLOAT_EQ(At().x, 230);
  EXPECT_FLOAT_EQ(pan->speed.x, 0);
  // The smoothed velocity has to be cleared as well, since a coast could otherwise start again
  // from it.
  EXPECT_EQ(pan->avgSpeed, Vector3(0));
  Place({-240, 40, -40});
  pan->speed = Vector3(50, 0, 0);
  w().Step();
  EXPECT_FLOAT_EQ(At().x, -230);
}

TEST_F(PanTest, PausedCoastKeepsItsVelocity) {
  w().RunFor(0.3f);
  Place({0, 40, -40});
  pan->speed = Vector3(-20, 0, 0);
  // Neither the coast's step nor its decay behaves alike under pause: the step is taken per frame
  // and goes on at time scale zero, while the decay stands still.
  Time::SetTimeScale(0);
  Frames(3);
  EXPECT_NEAR(At().x, 6, 1e-4) << "2 units a frame, undecayed";
  EXPECT_FLOAT_EQ(pan->speed.x, -20);
}

TEST_F(CameraTest, PressOnAColliderHandsTheCameraToTheRoot) {
  Camera* cam = MakeCamera();
  // From here, tilted down by 45 degrees, the ray through the middle of the screen meets the top
  // of the ground box at y 0.5, z -0.5.
  cam->transform().SetPosition({0, 10, -10});
  cam->transform().SetEulerAngles({45, 0, 0});
  GameObject* rig = w().CreateObject("Rig");
  auto* pan = rig->AddComponent<Inertia>();
  pan->refObject = &rig->transform();
  GameObject* root = w().CreateObject("Root");
  auto* mover = rig->AddComponent<MoveCamera>();
  mover->inertia = pan;
  mover->_root = &root->transform();
  GameObject* ground = w().CreateObject("Ground");
  ground->AddComponent<BoxCollider>()->size = {10, 1, 10};
  Frames(1);

  Click({960, 1070});  // above the horizon: nothing solid
  EXPECT_EQ(cam->transform().parent(), nullptr);
  Click({960, 540});
  EXPECT_EQ(cam->transform().parent(), &root->transform());
  // The pan is pointed at the root as well, so later drags move the object that now carries the
  // camera.
  EXPECT_EQ(pan->refObject.Get(), &root->transform());
  EXPECT_NEAR(cam->transform().position().y, 10, 1e-4) << "the camera keeps its world position";
}

TEST_F(CameraTest, FreeCameraMovesOnlyWhereItsControlsApply) {
  Camera* cam = MakeCamera();
  auto* free = cam->gameObject().AddComponent<CamController>();
  // These settings are static and shared by all free cameras, so the test sets them itself instead
  // of relying on their defaults.
  CamController::movespeed = 60;
  CamController::mouseSensitivity = 600;
  CamController::clampAngle = 30;
  Frames(1);
  input().Queue(InputEvent::KeyDown("d"));
  Frames(1);
  // A frame is a sixtieth of a second, so 60 units a second gives one unit.
  EXPECT_NEAR(cam->transform().position().x, 1, 1e-4) << "60 units a second for one frame";

  // Button 2 is pressed in one frame and the mouse moved in the next, so the move arrives with the
  // button already held.
  input().Queue(InputEvent::MouseDown(2, {500, 500}));
  Frames(1);
  input().Queue(InputEvent::MouseMove({500, 0}));  // "Mouse Y" -50: pitch up past the clamp
  Frames(1);
  EXPECT_FLOAT_EQ(free->pitch, 30);

  // With a touch panel in the scene the keys do nothing, and its camera flag gates the touch controls.
  w().CreateObject("Mobile");
  // The d key was never released, so the camera would keep moving if keys were still read.
  const Vector3 before = cam->transform().position();
  Frames(2);
  EXPECT_EQ(cam->transform().position(), before);
}

}  // namespace
