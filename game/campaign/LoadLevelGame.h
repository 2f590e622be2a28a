// The loading scene's one job: go on to the battle scene as soon as it starts.
#pragma once

#include "engine/core/Component.h"

namespace game {

class LoadLevelGame : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
