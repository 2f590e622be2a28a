/*
 * Gathers the folders' separate type registrations behind one call, battle types first and network
 * types last.
 */
#include "game/GameTypes.h"

namespace game {

void RegisterGameTypes() {
  RegisterBattleTypes();
  RegisterUnitsTypes();
  RegisterVehiclesTypes();
  RegisterPresentationTypes();
  RegisterCampaignTypes();
  RegisterServicesTypes();
  RegisterNetworkTypes();
}

}  // namespace game
