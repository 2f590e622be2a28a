// Registration of the game's component types and asset kinds, one function a folder.
#pragma once

namespace game {

void RegisterBattleTypes();
void RegisterUnitsTypes();
void RegisterVehiclesTypes();
void RegisterPresentationTypes();
void RegisterCampaignTypes();
void RegisterServicesTypes();
void RegisterNetworkTypes();

/// All of the above, in a fixed order. Safe to call more than once.
void RegisterGameTypes();

}  // namespace game
