// The colour-selection scene's controller.
#include "game/campaign/ColorSelectController.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "game/battle/GameModel.h"
#include "game/presentation/MaterialsSettings.h"

namespace game {

// Takes a colour choice and spreads it: to the stored preference, to GameModel's UI colours, to
// the listening buttons and to the description shown. Start replays a stored, known choice through
// the same two handlers the buttons use, so a returning player passes through without pressing.
// Instance has to be set before a choice is made, because the listeners read SelectedColor through
// it.
void ColorSelectController::Reflect(engine::Reflector<ColorSelectController>& r) {
  r.Field("_loadingUI", &ColorSelectController::_loadingUI)
      .Field("_whiteFade", &ColorSelectController::_whiteFade)
      .Field("_descriptions", &ColorSelectController::_descriptions)
      .Field("SelectedColor", &ColorSelectController::SelectedColor)
      .Method("OnSelectColor", &ColorSelectController::OnSelectColor)
      .Method("OnButtonNext", &ColorSelectController::OnButtonNext);
}

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void ColorSelectController::Start() {
  SetActive(_whiteFade, true);
  Instance = this;
  SetActive(_loadingUI, false);
  // A stored colour the tables do not hold counts as not chosen: passing it on would leave the
  // battle without its UI colours, and the battle would send the player straight back here.
  if (GameModel::IsPlayerColorChosen() && IsKnownColor(GameModel::GetPlayerColor())) {
    OnSelectColor(GameModel::GetPlayerColor());
    OnButtonNext();
  }
}

// Both tables must hold the colour, since OnSelectColor takes one UI colour from each; without a
// MaterialsSettings instance no colour counts as known.
bool ColorSelectController::IsKnownColor(int color) {
  const MaterialsSettings* tables = MaterialsSettings::Instance.Get();
  return tables && MaterialsSettings::At(tables->UIColorSelectPanels, color) &&
         MaterialsSettings::At(tables->UIColorBGGanels, color);
}

void ColorSelectController::OnSelectColor(int color) {
  SelectedColor = color;
  GameModel::SetPlayerColor(color);
  // The tables are looked up with the value read back from the store, while SelectedColor and the
  // descriptions use the argument.
  const int stored = GameModel::GetPlayerColor();
  if (MaterialsSettings* tables = MaterialsSettings::Instance.Get()) {
    if (const engine::Color* c = MaterialsSettings::At(tables->UIColorSelectPanels, stored))
      GameModel::unitSelectColor = *c;
    else
      engine::Debug::LogWarning("ColorSelectController: no unit-select colour for colour " + std::to_string(stored));
    if (const engine::Color* c = MaterialsSettings::At(tables->UIColorBGGanels, stored))
      GameModel::uiPanelColor = *c;
    else
      engine::Debug::LogWarning("ColorSelectController: no panel colour for colour " + std::to_string(stored));
  } else {
    engine::Debug::LogWarning("ColorSelectController: no colour tables in the scene");
  }
  // Comes after SelectedColor is set, because ApplyColor compares that field with its own _index.
  OnColorSelectedInvoke();
  for (size_t i = 0; i < 3 && i < _descriptions.size(); ++i) SetActive(_descriptions[i], false);
  // A colour outside the list, such as -1, leaves the first three descriptions hidden and shows
  // none.
  if (color >= 0 && color < static_cast<int>(_descriptions.size()))
    SetActive(_descriptions[static_cast<size_t>(color)], true);
}

void ColorSelectController::OnButtonNext() {
  engine::SceneManager::LoadScene(kNextScene);
  SetActive(_loadingUI, true);
  // This flag is what makes the next Start skip the choice.
  GameModel::SetPlayerColorChosen(true);
}

}  // namespace game
