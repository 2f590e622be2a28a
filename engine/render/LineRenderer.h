// A polyline through a list of points, in world space or in the object's space.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float startWidth = 1;  ///< metres
  float endWidth = 1;    ///< metres
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool loop = false;

  int positionCount() const { return static_cast<int>(positions.size()); }
  /// Grows with the last point (or the origin) or shrinks from the end.
  void SetPositionCount(int count);
  /// Out of range indexes are logged and ignored.
  void SetPosition(int index, const Vector3& p);
  Vector3 GetPosition(int index) const;

  static void Reflect(Reflector<LineRenderer>& r);
};

}  // namespace engine
