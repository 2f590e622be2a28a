// The base of the game's networked behaviours: who this copy is (host's copy, local player's,
// owned), sending commands and remote calls, and synchronized variables with dirty bits.
#pragma once

#include <cstdint>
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

  /// Synchronized state. The host writes full state for a new copy and changes at the sync
  /// interval; returns whether anything was written. The client reads what the host wrote.
  virtual bool OnSerialize(BinaryWriter& w, bool initialState);
  virtual void OnDeserialize(BinaryReader& r, bool initialState);
  /// This object has become the local player's; comes before its first Start.
  virtual void OnStartLocalPlayer() {}

  uint32_t syncVarDirtyBits() const { return dirtyBits_; }
  void ClearAllDirtyBits() { dirtyBits_ = 0; }

 protected:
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
