// Physics queries over the current world's physics scene: ray, line and sphere tests with a
// layer mask and a choice about triggers. Nearest hit first.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggers { Ignore, Collide };

inline constexpr int kAllLayers = ~0;
inline constexpr int kIgnoreRaycastLayer = 2;
/// Every layer but the ignore-raycast layer: what pointer rays use.
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  /// Nearest hit along `ray` within `maxDistance`; false when nothing is hit.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                      int layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  /// Nearest hit on the segment from `start` to `end`.
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       int layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  /// Whether anything lies on the segment from `start` to `end`: the first hit found ends the
  /// search, so it costs less than the nearest hit when the answer is all that counts.
  static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultRaycastLayers,
                       QueryTriggers triggers = QueryTriggers::Collide);
  /// Every collider touching the sphere.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace engine
