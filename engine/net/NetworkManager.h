// The scene's network manager: the session's settings (player template, spawn registry, start
// positions, address and port) and its host and join controls. There is one a scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class NetworkModule;

class NetworkManager final : public Component {
 public:
  std::string playerPrefab;               ///< template of each player object
  std::vector<std::string> spawnPrefabs;  ///< every other template the host may spawn
  std::vector<Vector3> startPositions;    ///< player positions in join order
  std::string networkAddress = "127.0.0.1";
  int networkPort = 7777;                 ///< 0: the system picks one when hosting
  float syncInterval = 0.1f;              ///< seconds of real time between state copies
  bool showGUI = true;                    ///< the host and join controls are shown
  Ref<GameObject> controls;               ///< the on-screen host and join controls

  /// The manager of the current world, or null.
  static NetworkManager* singleton();

  /// Hosting binds `networkAddress`:`networkPort`; false (logged) when that fails.
  bool StartHost();
  bool StartClient();
  void StopHost();
  void StopClient();
  /// The port actually listened on while hosting.
  uint16_t boundPort() const { return boundPort_; }
  NetworkModule& module() const;

  void Awake() override;
  void Update() override;
  static void Reflect(Reflector<NetworkManager>& r);

 private:
  void Configure() const;
  uint16_t boundPort_ = 0;
};

}  // namespace engine
