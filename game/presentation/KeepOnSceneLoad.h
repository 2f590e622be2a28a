// Keeps its object when a new scene loads.
#pragma once

#include "engine/core/Component.h"

namespace game {

class KeepOnSceneLoad : public engine::Component {
 public:
  void Awake() override;
  static void Reflect(engine::Reflector<KeepOnSceneLoad>& r);
};

}  // namespace game
