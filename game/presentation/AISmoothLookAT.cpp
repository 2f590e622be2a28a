// Smooth yaw following of a target.
#include "game/presentation/AISmoothLookAT.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void AISmoothLookAT::Reflect(engine::Reflector<AISmoothLookAT>& r) {
  r.Field("target", &AISmoothLookAT::target)
      .Field("looker", &AISmoothLookAT::looker)
      .Field("Xsmoothlooker", &AISmoothLookAT::Xsmoothlooker)
      .Field("Ysmoothlooker", &AISmoothLookAT::Ysmoothlooker)
      .Field("Xspeed", &AISmoothLookAT::Xspeed)
      .Field("Yspeed", &AISmoothLookAT::Yspeed);
}

// The looker snaps to the target at once, and its new yaw then becomes the goal of the slower
// part, so LookAt has to come first.
void AISmoothLookAT::Update() {
  engine::Transform* t = target.Get();
  engine::Transform* l = looker.Get();
  if (!t || !l) return;
  l->LookAt(*t);
  if (engine::Transform* x = Xsmoothlooker.Get()) {
    // Pitch and roll are set to zero, which keeps the follower level when the target is higher or
    // lower.
    const engine::Quaternion goal = engine::math::Euler(0, l->eulerAngles().y, 0);
    // Each frame covers a share of the remaining turn: 0.02 s at speed 2 gives 0.04, or 4 percent.
    x->SetRotation(engine::math::Slerp(x->rotation(), goal, engine::Time::deltaTime() * Xspeed));
  }
}

}  // namespace game
