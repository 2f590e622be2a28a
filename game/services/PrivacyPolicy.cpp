// The consent screen.
#include "game/services/PrivacyPolicy.h"

namespace game {

void PrivacyPolicy::Reflect(engine::Reflector<PrivacyPolicy>& r) {
  r.Field("_UI", &PrivacyPolicy::_UI).Field("_startPolicy", &PrivacyPolicy::_startPolicy);
}

void PrivacyPolicy::Start() { Instance = this; }

bool PrivacyPolicy::IsPolicyActive() const {
  const engine::GameObject* ui = _UI.Get();
  const engine::GameObject* notice = _startPolicy.Get();
  return (ui && ui->activeSelf()) || (notice && notice->activeSelf());
}

}  // namespace game
