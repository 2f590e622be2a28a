// The component types of this folder, registered in a fixed order.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/campaign/NotificationUI.h"
#include "game/campaign/NotificationWindow.h"

namespace game {

void RegisterCampaignTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<NotificationUI>("NotificationUI");
  r.Register<NotificationWindow>("NotificationWindow");
}

}  // namespace game
