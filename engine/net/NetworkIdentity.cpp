/*
 * Tells the NetworkModule when a networked object goes away, and exposes the asset id as a
 * reflected field.
 */
#include "engine/net/NetworkIdentity.h"

#include "engine/core/World.h"
#include "engine/net/NetworkModule.h"

namespace engine {

void NetworkIdentity::OnDestroy() {
  if (auto* net = world().FindModule<NetworkModule>()) net->OnIdentityDestroyed(*this);
}

void NetworkIdentity::Reflect(Reflector<NetworkIdentity>& r) { r.Field("assetId", &NetworkIdentity::assetId); }

}  // namespace engine
