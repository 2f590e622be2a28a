// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/services/InterstitialIntegration.h"
#include "game/services/MoreAppsButton.h"
#include "game/services/PrivacyPolicy.h"

namespace game {

void RegisterServicesTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<PrivacyPolicy>("PrivacyPolicy");
  r.Register<InterstitialIntegration>("InterstitialIntegration");
  r.Register<MoreAppsButton>("MoreAppsButton");
}

}  // namespace game
