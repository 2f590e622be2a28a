// Line renderers.
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Edits and reads the line's points by index and exposes the line to reflection. SetPositionCount
// sets how many points there are, and SetPosition then fills the existing ones, since it does not
// grow the list.
void LineRenderer::Reflect(Reflector<LineRenderer>& r) {
  r.Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("loop", &LineRenderer::loop)
      .Method("SetPositionCount", &LineRenderer::SetPositionCount);
}

void LineRenderer::SetPositionCount(int count) {
  count = std::max(0, count);
  // Copied before the resize; growing from {A, B} to 4 gives {A, B, B, B}, so new points add no
  // visible stretch.
  const Vector3 fill = positions.empty() ? Vector3(0) : positions.back();
  positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer: position index " + std::to_string(index) + " out of range on '" + name() + "'");
    return;
  }
  positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition, a bad index gives the origin without a log line.
  if (index < 0 || index >= positionCount()) return Vector3(0);
  return positions[static_cast<size_t>(index)];
}

}  // namespace engine
