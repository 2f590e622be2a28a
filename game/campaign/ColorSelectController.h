// The colour-selection scene: holds the chosen army colour, writes it to the store and the game
// model's UI colours, and passes straight on to the battle once a colour has been chosen before.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace game {

/// A parameterless handler of the colour-changed event.
using ColorSelectedHandler = engine::EventHandler;

class ColorSelectController : public engine::Component {
 public:
  static constexpr const char* kNextScene = "Game";

  static inline engine::Ref<ColorSelectController> Instance;
  /// Raised after every choice; components add themselves while enabled.
  static inline engine::Event OnColorSelected;

  engine::Ref<engine::GameObject> _loadingUI;
  engine::Ref<engine::GameObject> _whiteFade;
  std::vector<engine::Ref<engine::GameObject>> _descriptions;  ///< one per colour, at least three

  int SelectedColor = 0;

  /// Chooses `color` (a button handler through ColorSelectButton).
  void OnSelectColor(int color);
  /// Whether the scene's colour tables hold `color`.
  static bool IsKnownColor(int color);
  /// Goes on to the battle and stores that a colour has been chosen (a button handler).
  void OnButtonNext();
  static void OnColorSelectedInvoke() { OnColorSelected.Raise(); }
  static void AddColorSelectedListener(const ColorSelectedHandler& h) { OnColorSelected.Add(h); }
  static void RemoveColorSelectedListener(const ColorSelectedHandler& h) { OnColorSelected.Remove(h); }

  /// Puts the statics back to their process-start values (test fixtures).
  static void ResetStatics() {
    Instance = nullptr;
    OnColorSelected.Clear();
  }

  void Start() override;
  static void Reflect(engine::Reflector<ColorSelectController>& r);
};

}  // namespace game
