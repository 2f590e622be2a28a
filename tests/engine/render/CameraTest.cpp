// Camera projection: screen and world conversions round trip, rays pass through the points they
// were made from, and the main camera is found by tag among enabled cameras on active objects.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

static testing_support::TypesRegistration reg{engine::RegisterRenderTypes};

namespace {

struct ProjectionCase {
  const char* label;
  bool orthographic;
  Vector3 cameraPos;
  Vector3 cameraEuler;
  Vector3 pixel;  // z: distance ahead
};

class CameraProjection : public testing_support::WorldTest, public ::testing::WithParamInterface<ProjectionCase> {};

void ExpectNear(const Vector3& a, const Vector3& b, float tol, const char* what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST_P(CameraProjection, ScreenWorldRoundTripAndRayThroughPoint) {
  const auto& c = GetParam();
  Screen::SetResolution(800, 600);
  GameObject* go = w().CreateObject("Cam");
  go->transform().SetPosition(c.cameraPos);
  go->transform().SetEulerAngles(c.cameraEuler);
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = c.orthographic;
  cam->fieldOfView = 50;
  cam->orthographicSize = 7;

  const Vector3 world = cam->ScreenToWorldPoint(c.pixel);
  // The point really is z metres ahead along forward.
  EXPECT_NEAR(math::Dot(world - c.cameraPos, go->transform().forward()), c.pixel.z, 1e-3f);
  ExpectNear(cam->WorldToScreenPoint(world), c.pixel, 2e-2f, "screen round trip");

  const Ray ray = cam->ScreenPointToRay(Vector3(c.pixel.x, c.pixel.y, 123));  // z of the pixel is ignored
  EXPECT_NEAR(math::Magnitude(ray.direction), 1.f, 1e-5f);
  // The ray starts on the near plane and passes through the world point.
  EXPECT_NEAR(math::Dot(ray.origin - c.cameraPos, go->transform().forward()), cam->nearClipPlane, 1e-3f);
  const float along = math::Dot(world - ray.origin, ray.direction);
  ExpectNear(ray.GetPoint(along), world, 2e-3f, "ray through point");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CameraProjection,
    ::testing::Values(ProjectionCase{"PerspCentre", false, {0, 0, 0}, {0, 0, 0}, {400, 300, 10}},
                      ProjectionCase{"PerspCorner", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 5}},
                      ProjectionCase{"PerspFarCorner", false, {0, 0, 0}, {0, 0, 0}, {800, 600, 50}},
                      ProjectionCase{"PerspTiltedMoved", false, {3, 20, -15}, {45, 30, 0}, {123, 456, 33}},
                      ProjectionCase{"PerspOffScreen", false, {0, 5, 0}, {0, 90, 0}, {-200, 900, 12}},
                      ProjectionCase{"OrthoCentre", true, {0, 0, 0}, {0, 0, 0}, {400, 300, 10}},
                      ProjectionCase{"OrthoTopDown", true, {5, 40, 5}, {90, 0, 0}, {10, 590, 40}},
                      ProjectionCase{"OrthoRolled", true, {1, 2, 3}, {10, 20, 30}, {700, 50, 3}}),
    [](const auto& row) { return std::string(row.param.label); });

using CameraTest = testing_support::WorldTest;

TEST_F(CameraTest, PerspectiveEdgesFollowFieldOfViewAndAspect) {
  Screen::SetResolution(1000, 500);
  auto* cam = w().CreateObject("Cam")->AddComponent<Camera>();
  cam->fieldOfView = 90;  // half height = distance
  EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
  // Top edge at 10 m ahead is 10 m up; right edge is aspect times that.
  ExpectNear(cam->WorldToScreenPoint({0, 10, 10}), {500, 500, 10}, 1e-3f, "top");
  ExpectNear(cam->WorldToScreenPoint({20, 0, 10}), {1000, 250, 10}, 1e-3f, "right");
  // +X is right and +Y is up on screen (origin bottom-left).
  const Vector3 p = cam->WorldToScreenPoint({-1, -1, 10});
  EXPECT_LT(p.x, 500);
  EXPECT_LT(p.y, 250);
  cam->SetAspect(1);
  ExpectNear(cam->WorldToScreenPoint({10, 0, 10}), {1000, 250, 10}, 1e-3f, "aspect override");
  // A point behind the camera has a negative distance, and one in its plane stays finite.
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0);
  EXPECT_TRUE(std::isfinite(cam->WorldToScreenPoint({3, 0, 0}).x));
}

TEST_F(CameraTest, OrthographicRaysAreParallelToForward) {
  auto* go = w().CreateObject("Cam");
  go->transform().SetEulerAngles({90, 0, 0});  // looking down
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  const Ray a = cam->ScreenPointToRay({0, 0, 0});
  const Ray b = cam->ScreenPointToRay({1920, 1080, 0});
  ExpectNear(a.direction, {0, -1, 0}, 1e-5f, "a");
  ExpectNear(b.direction, {0, -1, 0}, 1e-5f, "b");
  // Half height 5 m, aspect 16:9: corners are 10 m and 17.8 m apart.
  EXPECT_NEAR(std::fabs(a.origin.x - b.origin.x), 10.f * 1920 / 1080, 1e-3f);
  EXPECT_NEAR(std::fabs(a.origin.z - b.origin.z), 10.f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto make = [&](const char* name, const char* tag) {
    GameObject* go = w().CreateObject(name);
    go->tag = tag;
    return go->AddComponent<Camera>();
  };
  Camera* untagged = make("Plain", "Untagged");
  Camera* first = make("First", "MainCamera");
  Camera* second = make("Second", "MainCamera");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  first->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  w().Destroy(&second->gameObject());
  Frames(1);
  EXPECT_EQ(Camera::main(), nullptr);
  first->gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, first}));
}

}  // namespace
