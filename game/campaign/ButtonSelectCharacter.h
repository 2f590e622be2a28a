// A unit button of the army battle's selection panel: price, level lock, selection look and press.
#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ButtonSelectCharacter : public engine::Component {
 public:
  /// A button this many levels or more beyond the player's is not shown at all.
  static constexpr int kHiddenBeyondLevels = 6;

  engine::Ref<engine::Image> _unitSelectSquare;  ///< the selection frame; without it the look never changes
  std::string _squareNormal;                     ///< sprite names
  std::string _squareSelected;
  int index = 0;                                  ///< troop index in the player army's catalogue
  engine::Ref<engine::Text> _priceText;           ///< may be absent
  int _neededLevel = 1;
  engine::Ref<engine::GameObject> _weaponContainerUI;  ///< turning weapon display; may be absent
  engine::AssetRef<engine::Material> _materialGrey;    ///< for a locked button's weapon model
  engine::Ref<engine::Renderer> _gunRenderer;
  engine::Ref<engine::Image> _unitImage;               ///< may be absent

  /// A price as the player sees it: 3.7 times the gold, truncated toward zero.
  static int DisplayedPrice(int price);

  void OnPress();
  void Init();
  void DisablePrice();
  void RefreshSelection();
  void SetSelected(bool selected);
  void AttachToArmy();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  static void Reflect(engine::Reflector<ButtonSelectCharacter>& r);
};

}  // namespace game
