// On a build button of the castle battle: its hidden "Stats" child and its build-queue marker and count.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

class buttonStats : public engine::Component {
 public:
  engine::Ref<engine::GameObject> BuildQueueVisuals;  ///< shown while this kind waits in the queue; may be absent
  engine::Ref<engine::Text> BuildQueueText;           ///< how many wait; may be absent

  /// The "Stats" child found at start, or missing when the button has none.
  engine::GameObject* stats() const { return stats_.Get(); }

  void Start() override;
  // Pointer handlers the button's event wiring expects; they do nothing.
  void OnPointerEnter() override {}
  void OnPointerDown() override {}
  void OnPointerExit() override {}

  static void Reflect(engine::Reflector<buttonStats>& r);

 private:
  engine::Ref<engine::GameObject> stats_;
};

}  // namespace game
