// The component types of this folder, registered in a fixed order, with their network messages.
#include "engine/core/Reflection.h"
#include "game/GameTypes.h"
#include "game/network/ArcherMultiplayer.h"
#include "game/network/CharacterManagerMultiplayer.h"
#include "game/network/CharacterMultiplayer.h"
#include "game/network/GameManagerMultiplayer.h"
#include "game/network/MobileMultiplayer.h"

namespace game {

// Component types are registered first, then the message handlers of the four classes that have
// them; MobileMultiplayer declares no RegisterMessages.
void RegisterNetworkTypes() {
  auto& r = engine::TypeRegistry::Instance();
  // This name and the next three are spelled exactly like kManager, kArmy, kSoldier and kArcher in
  // the message definitions, so a rename has to cover both places.
  r.Register<GameManagerMultiplayer>("GameManagerMultiplayer");
  r.Register<CharacterManagerMultiplayer>("CharacterManagerMultiplayer");
  r.Register<CharacterMultiplayer>("CharacterMultiplayer");
  r.Register<ArcherMultiplayer>("ArcherMultiplayer");
  r.Register<MobileMultiplayer>("MobileMultiplayer");
  GameManagerMultiplayer::RegisterMessages();
  CharacterManagerMultiplayer::RegisterMessages();
  CharacterMultiplayer::RegisterMessages();
  ArcherMultiplayer::RegisterMessages();
}

}  // namespace game
