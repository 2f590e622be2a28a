// An axis-aligned box in world space: centre and half-size.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center{0};
  Vector3 extents{0};  ///< half the size on each axis, >= 0

  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  bool Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& o) const {
    const Vector3 d = glm::abs(o.center - center);
    const Vector3 e = extents + o.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
};

}  // namespace engine
