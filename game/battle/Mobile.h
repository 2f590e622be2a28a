// The battle's on-screen touch panel ("Mobile"): four hold-to-move camera buttons, the switch
// between selecting and moving selected units, and the deploy mode. Its three flags are shared:
// the free camera, the player's army and the networked soldier read or switch them.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class Mobile : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Mobile";
  static constexpr const char* kDeployButtonName = "Deploy units button";

  /// The camera buttons and the free camera's touch controls work.
  static inline bool camEnabled = true;
  /// The deploy mode is on.
  static inline bool deployMode = false;
  /// A press on the field moves the selected units instead of selecting.
  static inline bool selectionModeMove = false;

  bool moveLeft = false, moveRight = false, moveUp = false, moveDown = false;
  engine::Ref<engine::GameObject> buttonsPanel;               ///< "Buttons", found at start
  engine::Ref<engine::GameObject> switchSelectionModeButton;  ///< "Switch selection mode button", found at start
  std::string moveUnits;    ///< sprite of the selection-mode button while moving
  std::string selectUnits;  ///< sprite of the selection-mode button while selecting

  // UI handlers; the direction is "right", "left", "up" or "down", anything else changes nothing.
  void moveCameraButtonDown(std::string direction);
  void moveCameraButtonUp(std::string direction);
  void switchSelectionMode();
  void toggleDeployMode();

  /// The flags' values when the program loads.
  static void ResetStatics() {
    camEnabled = true;
    deployMode = false;
    selectionModeMove = false;
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  static void Reflect(engine::Reflector<Mobile>& r);

 private:
  bool* HeldFlag(const std::string& direction);
};

}  // namespace game
