/*
 * Turns the scene's settings into a running session: Configure copies them into the NetworkModule,
 * then StartHost or StartClient opens an ENet transport and hands it over. The module owns the
 * session from then on, and both stop methods end whatever runs there.
 */
#include "engine/net/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/EnetTransport.h"
#include "engine/net/NetworkModule.h"

namespace engine {

NetworkManager* NetworkManager::singleton() {
  World* w = World::TryCurrent();
  return w ? w->FindObjectOfType<NetworkManager>(true) : nullptr;
}

NetworkModule& NetworkManager::module() const { return world().Module<NetworkModule>(); }

void NetworkManager::Awake() { Configure(); }

void NetworkManager::Configure() const {
  NetworkModule& m = module();
  // The player template takes index 0 and the others follow. Spawn messages carry just this index,
  // so host and client must hold the same list in the same order.
  std::vector<std::string> registry{playerPrefab};
  registry.insert(registry.end(), spawnPrefabs.begin(), spawnPrefabs.end());
  m.SetSpawnRegistry(std::move(registry));
  m.SetPlayerTemplate(playerPrefab);
  m.SetStartPositions(startPositions);
  // A zero or negative setting falls back to 0.1, as 0 would send state every frame.
  m.syncInterval = syncInterval > 0 ? syncInterval : 0.1f;
}

bool NetworkManager::StartHost() {
  if (networkPort < 0 || networkPort > 65535) {
    Debug::LogError("Cannot host: port " + std::to_string(networkPort) + " is out of range.");
    return false;
  }
  // Comes before the session starts, because the module creates the host's player inside its own
  // StartHost and needs the template and registry by then.
  Configure();
  std::string error;
  auto transport = EnetTransport::Listen(networkAddress, static_cast<uint16_t>(networkPort), error);
  if (!transport) {
    Debug::LogError("Cannot host: " + error + ".");
    return false;
  }
  // Read before the move below, which leaves transport null.
  boundPort_ = transport->port();
  return module().StartHost(std::move(transport));
}

bool NetworkManager::StartClient() {
  // Port 0 is refused here, unlike in StartHost: a client has to name the port it dials.
  if (networkPort <= 0 || networkPort > 65535) {
    Debug::LogError("Cannot join: port " + std::to_string(networkPort) + " is out of range.");
    return false;
  }
  Configure();
  std::string error;
  auto transport = EnetTransport::Connect(networkAddress, static_cast<uint16_t>(networkPort), error);
  if (!transport) {
    Debug::LogError("Cannot join: " + error + ".");
    return false;
  }
  return module().StartClient(std::move(transport));
}

void NetworkManager::StopHost() { module().Stop(); }
void NetworkManager::StopClient() { module().Stop(); }

void NetworkManager::Update() {
  if (GameObject* c = controls.Get(); c && c->activeSelf() != showGUI) c->SetActive(showGUI);
}

void NetworkManager::Reflect(Reflector<NetworkManager>& r) {
  r.Field("playerPrefab", &NetworkManager::playerPrefab)
      .Field("spawnPrefabs", &NetworkManager::spawnPrefabs)
      .Field("startPositions", &NetworkManager::startPositions)
      .Field("networkAddress", &NetworkManager::networkAddress)
      .Field("networkPort", &NetworkManager::networkPort)
      .Field("syncInterval", &NetworkManager::syncInterval)
      .Field("showGUI", &NetworkManager::showGUI)
      .Field("controls", &NetworkManager::controls)
      .Method("StartHost", &NetworkManager::StartHost)
      .Method("StartClient", &NetworkManager::StartClient)
      .Method("StopHost", &NetworkManager::StopHost);
}

}  // namespace engine
