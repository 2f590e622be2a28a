// A trail behind a moving object: the positions it passed in the last `time` seconds, which a
// window draws as a strip from `startWidth` to `endWidth`.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
 public:
  float time = 5;  ///< seconds a point stays in the trail, > 0
  bool emitting = true;
  float startWidth = 1;  ///< metres
  float endWidth = 1;    ///< metres
  float minVertexDistance = 0.1f;  ///< metres between recorded points
  bool autodestruct = false;

  struct Point {
    Vector3 position{0};
    double time = 0;  ///< scaled world time it was recorded
  };
  /// Oldest first.
  const std::vector<Point>& points() const { return points_; }
  int positionCount() const { return static_cast<int>(points_.size()); }
  void Clear() { points_.clear(); }

  void LateUpdate() override;
  static void Reflect(Reflector<TrailRenderer>& r);

 private:
  std::vector<Point> points_;
};

}  // namespace engine
