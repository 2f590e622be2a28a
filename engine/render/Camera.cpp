// Cameras and their projection.
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"

namespace engine {

// Registers cameras with the render module and converts points between screen, viewport and world
// space. The pixel methods scale by the screen size and delegate to the viewport methods, which
// share the field of view, aspect and the transform's position and rotation. The static lookups
// read the module's camera list, which Awake and OnDestroy maintain.
void Camera::Reflect(Reflector<Camera>& r) {
  r.Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask);
}

void Camera::Awake() { world().Module<RenderModule>().AddCamera(this); }

void Camera::OnDestroy() {
  // The module may already be gone at this point, hence the lookup that can give null.
  if (auto* m = world().FindModule<RenderModule>()) m->RemoveCamera(this);
}

int Camera::pixelWidth() const {
  auto* m = world().FindModule<RenderModule>();
  // Without a render module the size falls back to 1920 by 1080, which keeps aspect usable at
  // about 1.78.
  return m ? m->screenWidth : 1920;
}

int Camera::pixelHeight() const {
  auto* m = world().FindModule<RenderModule>();
  return m ? m->screenHeight : 1080;
}

float Camera::aspect() const {
  if (aspectOverride_) return *aspectOverride_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float value) {
  // Zero, negative, infinite and NaN values are ignored and the earlier setting stays, because
  // WorldToViewportPoint divides by the aspect.
  if (value > 0 && std::isfinite(value)) aspectOverride_ = value;
}

// In perspective, a slope: the camera-space x and y of the point one metre ahead. In
// orthographic, the camera-space x and y themselves.
Vector2 Camera::ViewportToSlope(const Vector2& viewport) const {
  // Maps 0..1 to -1..1 with the view's centre at 0: a viewport x of 0.75 becomes 0.5.
  const Vector2 ndc = viewport * 2.f - 1.f;
  const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad);
  return {ndc.x * halfHeight * aspect(), ndc.y * halfHeight};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Transform& t = transform();
  const Quaternion rot = t.rotation();
  const Vector2 s = ViewportToSlope(Vector2(viewport));
  Ray ray;
  if (orthographic) {
    // Orthographic rays are parallel: the viewport point shifts the origin, and the direction is
    // the same for all.
    ray.origin = t.position() + rot * Vector3(s.x, s.y, nearClipPlane);
    ray.direction = rot * math::Forward;
  } else {
    const Vector3 local(s.x, s.y, 1.f);
    // Scaled before normalizing: local has z = 1, so the origin lies exactly nearClipPlane ahead,
    // even for a ray towards a corner.
    ray.origin = t.position() + rot * (local * nearClipPlane);
    ray.direction = math::Normalized(rot * local);
  }
  return ray;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Transform& t = transform();
  const Vector2 s = ViewportToSlope(Vector2(viewport));
  const float z = viewport.z;
  // A perspective view widens with distance. At a 90 degree field of view the top edge has slope
  // 1, so at z = 10 it is 10 metres up; orthographic offsets ignore z.
  const Vector3 local = orthographic ? Vector3(s.x, s.y, z) : Vector3(s.x * z, s.y * z, z);
  return t.position() + t.rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform& t = transform();
  // Undoes position and rotation only; the transform's scale plays no part.
  const Vector3 local = glm::inverse(t.rotation()) * (world - t.position());
  const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad);
  // A point in the camera's plane has no projection; keep the result finite (it is off screen).
  float z = local.z;
  // Keeps the sign of z, with zero counted as in front, so the division below stays finite.
  if (!orthographic && std::fabs(z) < 1e-6f) z = std::copysign(1e-6f, z == 0.f ? 1.f : z);
  const float div = orthographic ? 1.f : z;
  const Vector2 ndc(local.x / (div * halfHeight * aspect()), local.y / (div * halfHeight));
  // Returns the unadjusted depth. In perspective, a point behind the camera has negative z and
  // mirrored x and y, so check z before using them.
  return {(ndc.x + 1.f) * 0.5f, (ndc.y + 1.f) * 0.5f, local.z};
}

Ray Camera::ScreenPointToRay(const Vector3& pixel) const {
  // Pixel 480 on a 1920 wide screen becomes viewport x 0.25.
  return ViewportPointToRay({pixel.x / static_cast<float>(pixelWidth()), pixel.y / static_cast<float>(pixelHeight()), 0});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& pixel) const {
  // z passes through unscaled, being a distance in metres and not a pixel coordinate.
  return ViewportToWorldPoint(
      {pixel.x / static_cast<float>(pixelWidth()), pixel.y / static_cast<float>(pixelHeight()), pixel.z});
}

Camera* Camera::main() {
  World* w = World::TryCurrent();
  if (!w) return nullptr;
  auto* m = w->FindModule<RenderModule>();
  if (!m) return nullptr;
  for (const auto& ref : m->cameras()) {
    Camera* c = ref.Get();
    // With several matches, the earliest in the module's list wins; depth is not considered.
    if (c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  World* w = World::TryCurrent();
  auto* m = w ? w->FindModule<RenderModule>() : nullptr;
  if (!m) return out;
  // References that no longer resolve to a camera are skipped, so the result holds no null
  // pointers.
  for (const auto& ref : m->cameras())
    if (Camera* c = ref.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

}  // namespace engine
