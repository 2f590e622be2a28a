// Marks an object as networked: the host gives it an id when it spawns it, and every machine keeps
// one copy of it under that id. Spawnable templates carry it on their root and name themselves in
// `assetId`, the key both machines look up in the spawn registry.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/net/NetMessage.h"
#include "engine/net/Transport.h"

namespace engine {

class NetworkIdentity final : public Component {
 public:
  std::string assetId;  ///< resource path of the template this object was made from

  NetId netId() const { return netId_; }
  /// The connection that may send commands for this object; kNoConnection for the host's own.
  ConnectionId connectionToClient() const { return owner_; }
  /// This copy lives on the host.
  bool isServer() const { return serverCopy_; }
  /// This is the local player's object on this machine.
  bool isLocalPlayer() const { return localPlayer_; }
  /// A player object (one per connection).
  bool isPlayer() const { return player_; }
  /// This machine may send commands for the object.
  bool hasAuthority() const { return authority_; }

  void OnDestroy() override;
  static void Reflect(Reflector<NetworkIdentity>& r);

 private:
  friend class NetworkModule;
  NetId netId_ = 0;
  ConnectionId owner_ = kNoConnection;
  bool serverCopy_ = false;
  bool localPlayer_ = false;
  bool player_ = false;
  bool authority_ = false;
};

}  // namespace engine
