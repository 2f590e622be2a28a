// Sure answers for a line of sight against the simple convex shapes (sphere, capsule, box), worked
// out in closed form, so the "anything in the way?" cast only asks Bullet's convex cast about
// segments that pass close to a surface.
#pragma once

#include <LinearMath/btScalar.h>
#include <LinearMath/btVector3.h>

class btCollisionShape;
class btTransform;

namespace engine {

enum class SegmentVerdict { Miss, Hit, Unsure };

/// Whether the segment `from` -> `to` meets `shape` placed at `world`, as Bullet's convex ray cast
/// answers it: Miss when it passes farther than `band` outside the shape, Hit when it starts
/// farther than `band` outside and goes deeper than `band` in. From inside a sphere or capsule
/// (more than `band` from its surface and its core), the cast answers by the heading alone: Hit
/// towards the core, Miss away from it. Unsure near a surface, for a start inside a box, and for
/// any other shape or a scaled one.
SegmentVerdict ClassifySegment(const btVector3& from, const btVector3& to, const btCollisionShape& shape,
                               const btTransform& world, btScalar band);

/// The ball ClassifySegment first passes a segment by: around `shape` placed at `world`. A negative
/// radius for a shape it does not settle so (another kind, or scaled).
struct SegmentBall {
  btVector3 centre{0, 0, 0};
  double radius = -1;
};
SegmentBall BallOf(const btCollisionShape& shape, const btTransform& world);
/// Whether ClassifySegment finds the segment a Miss by the ball alone: the segment passes so far
/// from it that it clearly misses the shape grown by `band` on every side.
bool PassesBall(const btVector3& from, const btVector3& to, const SegmentBall& ball, btScalar band);

}  // namespace engine
