// Poses the bucket's fill between empty and full.
#include "game/battle/ResourceBucketVisuals.h"

namespace game {

// Poses the fill by blending position and scale with the same clamped fraction, so the two stay in
// step: at 0.25, a scale going from 1 to 3 becomes 1.5. Without a fill object nothing happens.
void ResourceBucketVisuals::SetFillPercent(float fraction) {
  engine::Transform* fill = _fill.Get();
  if (!fill) return;
  const float p = engine::math::Clamp01(fraction);
  fill->SetLocalPosition(engine::math::Lerp(_posEmpty, _posFull, p));
  fill->SetLocalScale(engine::math::Lerp(_scaleEmpty, _scaleFull, p));
}

// A fraction set before Start runs is replaced by the empty pose.
void ResourceBucketVisuals::Start() { SetFillPercent(0); }

void ResourceBucketVisuals::Reflect(engine::Reflector<ResourceBucketVisuals>& r) {
  r.Field("_fill", &ResourceBucketVisuals::_fill)
      .Field("_posEmpty", &ResourceBucketVisuals::_posEmpty)
      .Field("_posFull", &ResourceBucketVisuals::_posFull)
      .Field("_scaleEmpty", &ResourceBucketVisuals::_scaleEmpty)
      .Field("_scaleFull", &ResourceBucketVisuals::_scaleFull)
      .Method("SetFillPercent", &ResourceBucketVisuals::SetFillPercent);
}

}  // namespace game
