// The scene's colour tables.
#include "game/presentation/MaterialsSettings.h"

#include "engine/core/GameObject.h"

namespace game {

// Loads the colour tables from scene data and publishes them through Instance. The tables are
// separate lists that can differ in length, so a colour number valid in one may be null from At in
// another.
void MaterialsSettings::Reflect(engine::Reflector<MaterialsSettings>& r) {
  r.Field("Materials", &MaterialsSettings::Materials)
      .Field("TroopMaterials", &MaterialsSettings::TroopMaterials)
      .Field("LightSaberSprites", &MaterialsSettings::LightSaberSprites)
      .Field("ButtonCharacterMainColors", &MaterialsSettings::ButtonCharacterMainColors)
      .Field("ButtonCharacterSwordColors", &MaterialsSettings::ButtonCharacterSwordColors)
      .Field("UIColorBGGanels", &MaterialsSettings::UIColorBGGanels)
      .Field("UIColorSelectPanels", &MaterialsSettings::UIColorSelectPanels)
      .Field("UIColorUnit", &MaterialsSettings::UIColorUnit);
}

// Code that runs before this still sees the earlier Instance.
void MaterialsSettings::Start() { Instance = this; }

}  // namespace game
