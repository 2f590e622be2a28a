// The scene's tables of army-colour materials, blade sprites and UI colours, indexed by colour number.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace game {

class MaterialsSettings : public engine::Component {
 public:
  /// The current scene's tables, stored when the object starts; replaced by the next scene's.
  static inline engine::Ref<MaterialsSettings> Instance;

  std::vector<engine::AssetRef<engine::Material>> Materials;       ///< unit material per colour
  std::vector<engine::AssetRef<engine::Material>> TroopMaterials;  ///< troop marker material per colour
  std::vector<std::string> LightSaberSprites;                      ///< melee blade sprite per colour
  std::vector<engine::Color> ButtonCharacterMainColors;
  std::vector<engine::Color> ButtonCharacterSwordColors;
  std::vector<engine::Color> UIColorBGGanels;      ///< UI background panel colour per colour
  std::vector<engine::Color> UIColorSelectPanels;  ///< unit-select UI colour per colour
  std::vector<engine::Color> UIColorUnit;

  /// The entry at `index`, or null when the table has none there (a colour number the scene lacks).
  template <class T>
  static const T* At(const std::vector<T>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<size_t>(index)];
  }

  void Start() override;
  static void Reflect(engine::Reflector<MaterialsSettings>& r);
};

}  // namespace game
