// The camera rig's start position by screen shape.
#include "game/battle/CameraAspect.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"

namespace game {

void CameraAspect::Reflect(engine::Reflector<CameraAspect>& r) {
  r.Field("widePosition", &CameraAspect::widePosition).Field("normalPosition", &CameraAspect::normalPosition);
}

void CameraAspect::Start() {
  // Both shapes were tuned to the same framing; the choice stays so a shape can differ again.
  widePosition = engine::Vector3(-111.9f, 15.f, -81.f);
  normalPosition = engine::Vector3(-111.9f, 15.f, -81.f);
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  CameraStartPos = aspect > 1.5f ? widePosition : normalPosition;
  transform().SetLocalPosition(CameraStartPos);
}

}  // namespace game
