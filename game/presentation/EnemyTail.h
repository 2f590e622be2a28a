// A tail piece that jumps to its head once it falls too far behind, one piece at a time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/presentation/EnemyTailMain.h"

namespace game {

class EnemyTail : public engine::Component {
 public:
  engine::Ref<engine::Transform> _head;
  engine::Ref<EnemyTailMain> _tailMain;
  float followDistance = 4.3f;

  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<EnemyTail>& r);
};

}  // namespace game
