// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "engine/core/Statics.h"
#include "game/GameTypes.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/MoreAppsButton.h"
#include "game/services/PrivacyPolicy.h"

namespace game {

void RegisterServicesTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<PrivacyPolicy>("PrivacyPolicy");
  r.Register<InterstitialIntegration>("InterstitialIntegration");
  r.Register<MoreAppsButton>("MoreAppsButton");
  engine::RegisterStatics("AnalyticsLog", &AnalyticsLog::ResetStatics);
  engine::RegisterStatics("PrivacyPolicy", &PrivacyPolicy::ResetStatics);
  engine::RegisterStatics("InterstitialIntegration", &InterstitialIntegration::ResetStatics);
  engine::RegisterStatics("MoreAppsButton", &MoreAppsButton::ResetStatics);
}

}  // namespace game
