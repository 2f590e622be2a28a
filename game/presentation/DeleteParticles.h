// Deletes its own object a set time after it starts (one-shot effects).
#pragma once

#include "engine/core/Component.h"

namespace game {

class DeleteParticles : public engine::Component {
 public:
  float lifetime = 1;  ///< seconds after start

  void Start() override;
  static void Reflect(engine::Reflector<DeleteParticles>& r);
};

}  // namespace game
