// The base of the game's networked behaviours: who this copy is (host's copy, local player's,
// owned), sending commands and remote calls, and synchronized variables with dirty bits.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/BinaryStream.h"
#include "engine/core/Component.h"
#include "engine/net/NetMessage.h"
#include "engine/net/Transport.h"

namespace engine {

class NetworkIdentity;
class NetworkModule;

class NetworkBehaviour : public Component {
 public:
  NetworkIdentity* identity() const;
  NetId netId() const;
  /// This copy is the host's (it decides).
  bool isServer() const;
  /// A client is active on this machine (also true on the host).
  bool isClient() const;
  bool isLocalPlayer() const;
  bool hasAuthority() const;
  ConnectionId connectionToClient() const;

  /// Synchronized state, written and read through the type's field table: the fields that
  /// syncFields() names, in dirty-bit order (the first is bit 1, then 2, 4, ...). A full copy (a
  /// new copy's spawn) writes them all in that order; a copy of changes writes the dirty mask,
  /// packed, before the first changed value, or the mask alone (0) when nothing changed. Returns
  /// whether a value was written. Reading puts the values straight into the fields, all or none:
  /// on bad bytes the stream fails and the fields keep what they held.
  virtual bool OnSerialize(BinaryWriter& w, bool initialState);
  virtual void OnDeserialize(BinaryReader& r, bool initialState);
  /// This object has become the local player's; comes before its first Start.
  virtual void OnStartLocalPlayer() {}

  uint32_t syncVarDirtyBits() const { return dirtyBits_; }
  void ClearAllDirtyBits() { dirtyBits_ = 0; }

 protected:
  /// The names of the type's reflected fields that are synchronized, in dirty-bit order; none by
  /// default.
  virtual std::span<const char* const> syncFields() const { return {}; }

  /// Stores `value` in `field` and marks `bit` dirty when the value changed.
  template <class T>
  void SetSyncVar(const T& value, T& field, uint32_t bit) {
    if (field == value) return;
    field = value;
    dirtyBits_ |= bit;
  }


 public:
  NetworkModule* net() const;
  /// Sends a finished command envelope to the host on `channel`; `name` is for diagnostics.
  void SendCommandInternal(BinaryWriter& envelope, int channel, std::string_view name);
  /// Sends a finished remote-call envelope to every copy, the host's own next frame.
  void SendRpcInternal(BinaryWriter& envelope, int channel, std::string_view name);

 private:
  uint32_t dirtyBits_ = 0;
};

}  // namespace engine
