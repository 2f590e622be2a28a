// The network battle's touch panel on "Mobile multiplayer": four buttons that pan the camera, a
// switch between selecting and moving units, and the deploy-mode toggle. It shows only while both
// players are present and the battle runs.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class MobileMultiplayer : public engine::Component {
 public:
  bool moveLeft = false, moveRight = false, moveUp = false, moveDown = false;
  engine::Ref<engine::GameObject> buttonsPanel;
  engine::Ref<engine::GameObject> switchSelectionModeButton;
  std::string moveUnits, selectUnits;  ///< sprites of the switch in move and in select mode


  void Awake() override;
  void Start() override;
  void Update() override;

  void moveCameraButtonDown(std::string direction);
  void moveCameraButtonUp(std::string direction);
  void switchSelectionMode();
  void toggleDeployMode();

  static void Reflect(engine::Reflector<MobileMultiplayer>& r);

 private:
  void SetDirection(const std::string& direction, bool held);
};

}  // namespace game
