// The build button's queue display holder.
#include "game/battle/buttonStats.h"

namespace game {

void buttonStats::Start() {
  engine::Transform* child = transform().Find("Stats");
  // A button without this child leaves stats_ null, and the check below then skips the hiding. The
  // lookup is by name, so renaming the child loses it.
  stats_ = child ? &child->gameObject() : nullptr;
  if (engine::GameObject* s = stats_.Get()) s->SetActive(false);
}

void buttonStats::Reflect(engine::Reflector<buttonStats>& r) {
  r.Presentation("stats_", &buttonStats::stats_);
  r.Field("BuildQueueVisuals", &buttonStats::BuildQueueVisuals)
      .Field("BuildQueueText", &buttonStats::BuildQueueText);
}

}  // namespace game
