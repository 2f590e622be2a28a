// The scene's visuals root, reachable through its static Instance once it starts.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SceneVisuals : public engine::Component {
 public:
  static inline engine::Ref<SceneVisuals> Instance;

  void Start() override;
};

}  // namespace game
