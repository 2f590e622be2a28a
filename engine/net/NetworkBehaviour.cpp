#include "engine/net/NetworkBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkModule.h"

namespace engine {

NetworkIdentity* NetworkBehaviour::identity() const { return gameObject().GetComponentInParent<NetworkIdentity>(); }

NetId NetworkBehaviour::netId() const {
  const NetworkIdentity* id = identity();
  return id ? id->netId() : 0;
}

bool NetworkBehaviour::isServer() const {
  const NetworkIdentity* id = identity();
  const NetworkModule* n = net();
  return id && id->isServer() && n && n->serverActive();
}

bool NetworkBehaviour::isClient() const {
  const NetworkModule* n = net();
  return n && n->clientActive();
}

bool NetworkBehaviour::isLocalPlayer() const {
  const NetworkIdentity* id = identity();
  return id && id->isLocalPlayer();
}

bool NetworkBehaviour::hasAuthority() const {
  const NetworkIdentity* id = identity();
  return id && id->hasAuthority();
}

ConnectionId NetworkBehaviour::connectionToClient() const {
  const NetworkIdentity* id = identity();
  return id ? id->connectionToClient() : kNoConnection;
}

bool NetworkBehaviour::OnSerialize(BinaryWriter&, bool) { return false; }
void NetworkBehaviour::OnDeserialize(BinaryReader&, bool) {}

NetworkModule* NetworkBehaviour::net() const { return world().FindModule<NetworkModule>(); }

void NetworkBehaviour::SendCommandInternal(BinaryWriter& envelope, int, std::string_view name) {
  if (NetworkModule* n = net()) n->SendCommand(envelope, name);
}

void NetworkBehaviour::SendRpcInternal(BinaryWriter& envelope, int, std::string_view name) {
  if (NetworkModule* n = net()) n->SendRpc(envelope, name);
}

}  // namespace engine
