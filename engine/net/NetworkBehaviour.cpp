/*
 * Answers who this copy is by asking the NetworkIdentity on the object or a parent, and moves
 * synchronized fields to and from bytes through the type's field table. Both ends must list the
 * same syncFields in the same order, because only positions travel. Where an identity or module
 * that a query needs is absent, the answer is false, 0 or kNoConnection.
 */
#include "engine/net/NetworkBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/StateCodec.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkModule.h"

namespace engine {

NetworkIdentity* NetworkBehaviour::identity() const { return gameObject().GetComponentInParent<NetworkIdentity>(); }

NetId NetworkBehaviour::netId() const {
  const NetworkIdentity* id = identity();
  return id ? id->netId() : 0;
}

// Stop leaves the mark on the identity, so the module is asked as well whether hosting is still
// on.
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

bool NetworkBehaviour::OnSerialize(BinaryWriter& w, bool initialState) {
  const auto names = syncFields();
  const TypeInfo* type = typeInfo();
  if (names.empty() || !type) return false;
  BinaryFieldWriter out(w, PlainValues());
  auto write = [&](size_t i) {
    if (const FieldInfo* f = type->FindField(names[i])) f->visit(*this, out);
  };
  if (initialState) {
    for (size_t i = 0; i < names.size(); ++i) write(i);
    return true;
  }
  bool wrote = false;
  for (size_t i = 0; i < names.size() && i < 32; ++i) {
    if (!(dirtyBits_ & (1u << i))) continue;
    // With dirty bits 5, the bytes are the mask 5, then field 0, then field 2.
    if (!wrote) w.WritePackedU32(dirtyBits_);
    wrote = true;
    write(i);
  }
  // A mask goes out even with no value behind it, because OnDeserialize reads one for each
  // behaviour with fields and the next behaviour's bytes follow directly.
  if (!wrote) w.WritePackedU32(dirtyBits_);
  return wrote;
}

void NetworkBehaviour::OnDeserialize(BinaryReader& r, bool initialState) {
  const auto names = syncFields();
  const TypeInfo* type = typeInfo();
  if (names.empty() || !type || !r.Ok()) return;
  const size_t n = std::min<size_t>(names.size(), 32);
  auto walk = [&](FieldVisitor& v, uint32_t mask) {
    for (size_t i = 0; i < n && !v.failed(); ++i)
      if (mask & (1u << i))
        if (const FieldInfo* f = type->FindField(names[i])) f->visit(*this, v);
  };
  // Shifting a 32-bit value by 32 is undefined, hence the separate case. Three fields give 7.
  const uint32_t all = n == 32 ? ~0u : (1u << n) - 1;
  // What the fields hold now, to put back should the copy turn out bad half-way.
  BinaryWriter before;
  BinaryFieldWriter keep(before, PlainValues());
  walk(keep, all);
  uint32_t mask = all;
  if (!initialState) {
    mask = r.ReadPackedU32();
    // A bit with no field behind it, such as 8 with three fields, means the bytes do not fit this
    // type.
    if (mask & ~all) r.Fail();
  }
  BinaryFieldReader in(r, PlainValues());
  if (r.Ok()) walk(in, mask);
  if (r.Ok()) return;
  BinaryReader back(before.Bytes());
  BinaryFieldReader restore(back, PlainValues());
  walk(restore, all);
}

NetworkModule* NetworkBehaviour::net() const { return world().FindModule<NetworkModule>(); }

void NetworkBehaviour::SendCommandInternal(BinaryWriter& envelope, int, std::string_view name) {
  if (NetworkModule* n = net()) n->SendCommand(envelope, name);
}

void NetworkBehaviour::SendRpcInternal(BinaryWriter& envelope, int, std::string_view name) {
  if (NetworkModule* n = net()) n->SendRpc(envelope, name);
}

}  // namespace engine
