// Trail renderers record their object's path in scaled time.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Records the object's path once per LateUpdate: old points expire, a new one may be added, and a
// finished trail may then destroy its object.
void TrailRenderer::Reflect(Reflector<TrailRenderer>& r) {
  r.Field("time", &TrailRenderer::time)
      .Field("emitting", &TrailRenderer::emitting)
      .Field("startWidth", &TrailRenderer::startWidth)
      .Field("endWidth", &TrailRenderer::endWidth)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .Field("autodestruct", &TrailRenderer::autodestruct)
      .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::LateUpdate() {
  const double now = world().clock().time;
  std::erase_if(points_, [&](const Point& p) { return now - p.time > time; });
  if (emitting) {
    const Vector3 pos = transform().position();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up: at 0.03 m per frame and a 0.1 m minimum, the fourth frame records.
    if (points_.empty() || math::Distance(points_.back().position, pos) >= minVertexDistance)
      points_.push_back({pos, now});
  }
  if (autodestruct && points_.empty() && !emitting) world().Destroy(&gameObject());
}

}  // namespace engine
