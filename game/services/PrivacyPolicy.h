// The privacy consent screen: for now, only whether it is showing, for the presses it blocks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class PrivacyPolicy : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _UI;           ///< the policy window
  engine::Ref<engine::GameObject> _startPolicy;  ///< the start notice; optional

  static inline engine::Ref<PrivacyPolicy> Instance;

  /// The policy window or the start notice is showing.
  bool IsPolicyActive() const;

  void Start() override;
  static void Reflect(engine::Reflector<PrivacyPolicy>& r);
};

}  // namespace game
