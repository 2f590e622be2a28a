// Segment against sphere, capsule and box in closed form, in double precision.
#include "engine/physics/RaySegments.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btTransform.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct D3 {
  double x = 0, y = 0, z = 0;
};
D3 operator-(D3 a, D3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
D3 operator+(D3 a, D3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
D3 operator*(D3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(D3 a, D3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
D3 Of(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Squared distance between segments p0-p1 and q0-q1 (closest points by clamped parameters).
double SegmentSegmentSq(D3 p0, D3 p1, D3 q0, D3 q1) {
  const D3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  double s = 0, t = 0;
  if (a <= 1e-18 && e <= 1e-18) return Dot(r, r);
  if (a <= 1e-18) {
    t = std::clamp(f / e, 0.0, 1.0);
  } else {
    const double c = Dot(d1, r);
    if (e <= 1e-18) {
      s = std::clamp(-c / a, 0.0, 1.0);
    } else {
      const double b = Dot(d1, d2), denom = a * e - b * b;
      s = denom > 1e-18 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0, 1.0);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  const D3 gap = (p0 + d1 * s) - (q0 + d2 * t);
  return Dot(gap, gap);
}

// Whether the segment a-b crosses the box |x| <= h (per axis), by slabs.
bool SegmentMeetsBox(D3 a, D3 b, D3 h) {
  if (h.x < 0 || h.y < 0 || h.z < 0) return false;
  double lo = 0, hi = 1;
  const double from[3] = {a.x, a.y, a.z}, dir[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, half[3] = {h.x, h.y, h.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < 1e-15) {
      if (std::fabs(from[i]) > half[i]) return false;
      continue;
    }
    double t0 = (-half[i] - from[i]) / dir[i], t1 = (half[i] - from[i]) / dir[i];
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
    if (lo > hi) return false;
  }
  return true;
}

bool Unit(const btVector3& s) { return s.x() == 1 && s.y() == 1 && s.z() == 1; }

// A segment starting inside a sphere or capsule, whose core (a point or a segment) grown by the
// radius is the shape: the convex cast meets the shape at once when the segment heads towards the
// core (against the outward direction from `core`, the core's point nearest the start) and never
// when it heads away. Sure when the start lies clear of both the core and the surface and the
// heading is clearly one way or the other.
SegmentVerdict FromInsideRounded(D3 a, D3 b, D3 core, double r, double w) {
  const D3 out = a - core, dir = b - a;
  const double d = std::sqrt(Dot(out, out)), length = std::sqrt(Dot(dir, dir));
  if (!(d > w && d < r - w) || !(length > w)) return SegmentVerdict::Unsure;
  const double heading = Dot(out, dir) / (d * length);
  if (heading > 0.01) return SegmentVerdict::Miss;
  if (heading < -0.01) return SegmentVerdict::Hit;
  return SegmentVerdict::Unsure;
}

}  // namespace

SegmentBall BallOf(const btCollisionShape& shape, const btTransform& world) {
  SegmentBall out;
  if (!Unit(shape.getLocalScaling())) return out;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: out.radius = static_cast<const btSphereShape&>(shape).getRadius(); break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& cap = static_cast<const btCapsuleShape&>(shape);
      out.radius = double{cap.getRadius()} + cap.getHalfHeight();
      break;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const D3 full = Of(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      out.radius = std::sqrt(Dot(full, full));
      break;
    }
    default: return out;
  }
  out.centre = world.getOrigin();
  return out;
}

// Most segments a line of sight looks at are settled so, without working out the shape's frame.
// The slack covers the rounding of that frame's float arithmetic, however far out on the field.
bool PassesBall(const btVector3& from, const btVector3& to, const SegmentBall& ball, btScalar band) {
  if (ball.radius < 0) return false;
  const double w = band;
  const D3 c = Of(ball.centre), p = Of(from), q = Of(to);
  const double far = std::max({std::fabs(c.x), std::fabs(c.y), std::fabs(c.z), std::fabs(p.x), std::fabs(p.y),
                               std::fabs(p.z), std::fabs(q.x), std::fabs(q.y), std::fabs(q.z)});
  const double reach = ball.radius + w * std::sqrt(3.0) + 1e-3 + 4e-6 * far;
  return SegmentSegmentSq(p, q, c, c) > reach * reach;
}

SegmentVerdict ClassifySegment(const btVector3& from, const btVector3& to, const btCollisionShape& shape,
                               const btTransform& world, btScalar band) {
  if (!Unit(shape.getLocalScaling())) return SegmentVerdict::Unsure;
  const double w = band;
  if (PassesBall(from, to, BallOf(shape, world), band)) return SegmentVerdict::Miss;
  // The segment in the shape's own frame.
  const btTransform inv = world.inverse();
  const D3 a = Of(inv * from), b = Of(inv * to);
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const double r = static_cast<const btSphereShape&>(shape).getRadius();
      const D3 c{};
      const double near = SegmentSegmentSq(a, b, c, c);
      if (near > (r + w) * (r + w)) return SegmentVerdict::Miss;
      const double start = Dot(a, a);
      if (start > (r + w) * (r + w) && r > w && near < (r - w) * (r - w)) return SegmentVerdict::Hit;
      return FromInsideRounded(a, b, c, r, w);
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& cap = static_cast<const btCapsuleShape&>(shape);
      const double r = cap.getRadius(), half = cap.getHalfHeight();
      D3 q0{}, q1{};
      switch (cap.getUpAxis()) {
        case 0: q0.x = -half, q1.x = half; break;
        case 1: q0.y = -half, q1.y = half; break;
        default: q0.z = -half, q1.z = half; break;
      }
      const double near = SegmentSegmentSq(a, b, q0, q1);
      if (near > (r + w) * (r + w)) return SegmentVerdict::Miss;
      const double start = SegmentSegmentSq(a, a, q0, q1);
      if (start > (r + w) * (r + w) && r > w && near < (r - w) * (r - w)) return SegmentVerdict::Hit;
      const double along = std::clamp(Dot(a - q0, q1 - q0) / std::max(Dot(q1 - q0, q1 - q0), 1e-18), 0.0, 1.0);
      return FromInsideRounded(a, b, q0 + (q1 - q0) * along, r, w);
    }
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      // The convex cast sees the box as its inner core grown by the margin: inside the full box,
      // and around the core.
      const D3 full = Of(box.getHalfExtentsWithMargin());
      const double m = box.getMargin();
      if (!SegmentMeetsBox(a, b, {full.x + w, full.y + w, full.z + w})) return SegmentVerdict::Miss;
      const bool startOutside = std::fabs(a.x) > full.x + w || std::fabs(a.y) > full.y + w || std::fabs(a.z) > full.z + w;
      if (startOutside && SegmentMeetsBox(a, b, {full.x - m - w, full.y - m - w, full.z - m - w}))
        return SegmentVerdict::Hit;
      return SegmentVerdict::Unsure;
    }
    default:
      return SegmentVerdict::Unsure;
  }
}

}  // namespace engine
