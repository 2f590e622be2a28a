// The cross-promotion button: now and then it shows one of the game's other apps, and a press
// opens that app's page and logs it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

class MoreAppsButton : public engine::Component {
 public:
  static constexpr int kQuietStarts = 3;    ///< scene starts of a process that never show it
  static constexpr int kMinLevel = 5;       ///< stored level from which it may show
  static constexpr float kShowAbove = 0.6f; ///< a random value above this shows it

  // Authored.
  engine::Ref<engine::GameObject> _buttonGO;  ///< what SetButtonActive shows and hides
  engine::Ref<engine::Image> _image;          ///< shows the chosen picture
  std::vector<std::string> _sprites;          ///< one picture per promoted app
  std::vector<std::string> _urls;             ///< entry i is the page of the app of picture i

  int selectedIndex = 0;

  /// Starts of a MoreAppsButton in this process.
  static inline int _levelLoadCounter = 0;
  /// The button that started last.
  static inline engine::Ref<MoreAppsButton> Instance;

  /// Opens the chosen app's page and logs "OPEN MOREAPPS " + its address.
  void OnPressMoreApps();
  void SetButtonActive(bool active);

  /// Back to process start (test fixtures).
  static void ResetStatics() {
    _levelLoadCounter = 0;
    Instance = nullptr;
  }

  void Start() override;
  static void Reflect(engine::Reflector<MoreAppsButton>& r);

 private:
  bool shown_ = false;
};

}  // namespace game
