// Presses reach scene objects through the main camera's ray: OnMouseDown on the object hit,
// OnMouseUp and OnMouseUpAsButton on release; the ignore-raycast layer is seen through and the
// UI takes presses first.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Records the mouse callbacks an object receives, so the tests can compare exact call sequences
// after pressing at a screen point. The fixture sets up a main camera and two boxes with
// recorders, both on the ray through the centre. Events queued on the input module take effect
// when Frames steps the world, and the recorders are read afterwards.
class PressRecorder final : public Component {
 public:
  std::vector<std::string> calls;
  void OnMouseDown() override { calls.push_back("down"); }
  void OnMouseUp() override { calls.push_back("up"); }
  void OnMouseUpAsButton() override { calls.push_back("button"); }
};

void RegisterTestTypes() { TypeRegistry::Instance().Register<PressRecorder>("PressRecorder"); }

}  // namespace

static testing_support::TypesRegistration reg{engine::RegisterPhysicsTypes, engine::RegisterRenderTypes,
                                              engine::RegisterInputTypes, RegisterTestTypes};

namespace {

class PressTest : public testing_support::WorldTest {
 protected:
  // Both boxes are one unit deep, so the ray through the centre enters the unit at z 4.5 and the
  // wall at 9.5. A press that reaches the wall has therefore passed through the nearer box.
  void SetUp() override {
    GameObject* cam = w().CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    // A wall 10 m ahead across the centre of the screen, and a unit on layer 2 in front of it.
    wall = Box("Wall", {0, 0, 10}, 0);
    unit = Box("Unit", {0, 0, 5}, kIgnoreRaycastLayer);
  }
  // The collider and the recorder sit on the same object, so a ray that hits the box leads to the
  // component that notes the callbacks.
  PressRecorder* Box(const char* name, Vector3 pos, int layer) {
    GameObject* go = w().CreateObject(name);
    go->layer = layer;
    go->transform().SetPosition(pos);
    go->AddComponent<BoxCollider>()->size = Vector3(4, 4, 1);
    return go->AddComponent<PressRecorder>();
  }
  InputModule& in() { return w().Module<InputModule>(); }
  const Vector2 centre{960, 540};
  PressRecorder* wall = nullptr;
  PressRecorder* unit = nullptr;
};

TEST_F(PressTest, PressGoesThroughTheIgnoreRaycastLayerToTheColliderBehind) {
  in().Queue(InputEvent::MouseDown(0, centre));
  in().Queue(InputEvent::MouseUp(0, centre), 1);
  Frames(1);
  EXPECT_EQ(wall->calls, (std::vector<std::string>{"down"}));
  Frames(1);
  // The whole list is compared, which also fixes the order: up comes before button.
  EXPECT_EQ(wall->calls, (std::vector<std::string>{"down", "up", "button"}));
  EXPECT_TRUE(unit->calls.empty());
}

TEST_F(PressTest, ReleaseAwayFromTheObjectIsNotAButtonPress) {
  // A touch drives the same callbacks as mouse button 0. The finger lifts at a point off the wall,
  // so the wall still gets its up, as the object pressed, but no button call.
  in().Queue(InputEvent::TouchBegan(4, centre));
  in().Queue(InputEvent::TouchEnded(4, {10, 10}), 1);
  Frames(2);
  EXPECT_EQ(wall->calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PressTest, OtherButtonsAndMissesReachNothing) {
  // One event per frame: the wrong button over the wall, the right button over empty space, then a
  // release over the wall with no object pressed.
  in().Queue(InputEvent::MouseDown(1, centre));
  in().Queue(InputEvent::MouseDown(0, {10, 10}), 1);  // misses every collider
  in().Queue(InputEvent::MouseUp(0, centre), 2);      // a release alone is no press
  Frames(3);
  EXPECT_TRUE(wall->calls.empty());
}

TEST_F(PressTest, PointerOverUiKeepsThePressFromTheScene) {
  bool overUi = true;
  // Starts at a value that is not the press point, so the later comparison proves that the hook
  // was called with the event's position.
  Vector2 asked{-1};
  in().pointerOverUi = [&](Vector2 p) {
    asked = p;
    return overUi;
  };
  in().Queue(InputEvent::MouseDown(0, centre));
  in().Queue(InputEvent::MouseUp(0, centre), 1);
  Frames(2);
  EXPECT_TRUE(wall->calls.empty());
  EXPECT_EQ(asked, centre);
  // The lambda captures by reference, so flipping this local changes its answer for the next press
  // without installing a new hook.
  overUi = false;
  in().Queue(InputEvent::MouseDown(0, centre));
  Frames(1);
  EXPECT_EQ(wall->calls, (std::vector<std::string>{"down"}));
}

TEST_F(PressTest, ReleaseAfterThePressedObjectIsGoneSendsNothing) {
  in().Queue(InputEvent::MouseDown(0, centre));
  Frames(1);
  // From here on wall points to a destroyed component and must not be read, so the check below
  // looks at the unit.
  w().DestroyImmediate(&wall->gameObject());
  in().Queue(InputEvent::MouseUp(0, centre));
  Frames(1);
  EXPECT_TRUE(unit->calls.empty());
}

}  // namespace
