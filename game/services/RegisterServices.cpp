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
  // The service sessions, the consent applied to them, the ad flags and the scene-start count
  // live for the whole process; the instances belong to the world that started them.
  using engine::StaticsScope;
  engine::RegisterStatics("AnalyticsLog", StaticsScope::Process, &AnalyticsLog::ResetStatics);
  engine::RegisterStatics("PrivacyPolicy", StaticsScope::World, [] { PrivacyPolicy::Instance = nullptr; });
  engine::RegisterStatics("PrivacyPolicy.appliedConsent", StaticsScope::Process,
                          [] { PrivacyPolicy::appliedConsent.reset(); });
  engine::RegisterStatics("InterstitialIntegration", StaticsScope::Process, &InterstitialIntegration::ResetStatics);
  engine::RegisterStatics("MoreAppsButton", StaticsScope::World, [] { MoreAppsButton::Instance = nullptr; });
  engine::RegisterStatics("MoreAppsButton._levelLoadCounter", StaticsScope::Process,
                          [] { MoreAppsButton::_levelLoadCounter = 0; });
}

}  // namespace game
