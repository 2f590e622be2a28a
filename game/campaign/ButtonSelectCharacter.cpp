// A unit button of the selection panel.
#include "game/campaign/ButtonSelectCharacter.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/battle/GameUI.h"

namespace game {

int ButtonSelectCharacter::DisplayedPrice(int price) { return GameUI::DisplayedGold(price); }

void ButtonSelectCharacter::OnEnable() {
  const int level = GameModel::UnlockLevel();
  // With _neededLevel 10, a player at level 3 gives 9 < 10 and the button is hidden; at levels 4
  // to 9 it is shown locked, and at 10 it is open.
  if (level + kHiddenBeyondLevels < _neededLevel) {
    // Hidden buttons never register: the deactivation has just run OnDisable.
    gameObject().SetActive(false);
    return;
  }
  if (level < _neededLevel) {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = false;
    if (auto grey = _materialGrey.Get())
      for (auto* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSharedMaterial(grey);
  }
  // Locked buttons attach too, since only the hidden case above returns early.
  Invoke("AttachToArmy", 0.1f);
}

void ButtonSelectCharacter::AttachToArmy() {
  if (CharacterManager* army = CharacterManager::Instance.Get())
    army->UnitSelectAction.Add(this, &ButtonSelectCharacter::RefreshSelection);
  if (GameModel::UnlockLevel() < _neededLevel) {
    // One group is enough however often the button is enabled again.
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.2f;
  }
  // The subscription only tells of later selections, so this call catches one made between
  // enabling and attaching.
  RefreshSelection();
}

// When both delays start together, Init at 0.01 s sets the price and a first look before the
// attach at 0.1 s.
void ButtonSelectCharacter::Start() { Invoke("Init", 0.01f); }

void ButtonSelectCharacter::Init() {
  if (engine::Text* price = _priceText.Get()) {
    const CharacterManager* army = CharacterManager::Instance.Get();
    // Without an army the label keeps the text it already has.
    if (army) price->text = std::to_string(DisplayedPrice(army->GetUnitPrice(index)));
  }
  RefreshSelection();
}

void ButtonSelectCharacter::DisablePrice() {
  if (engine::Text* price = _priceText.Get()) price->gameObject().SetActive(false);
}

void ButtonSelectCharacter::RefreshSelection() {
  const CharacterManager* army = CharacterManager::Instance.Get();
  // With no army nothing counts as selected, so the button falls back to its unselected look.
  SetSelected(army && army->SelectedUnit() == index);
}

// Applies the look in steps, and a missing part ends it early: without the frame nothing changes,
// and without the weapon display only the frame does, so the image's alpha stays as it was even
// when _unitImage is set.
void ButtonSelectCharacter::SetSelected(bool selected) {
  engine::Image* square = _unitSelectSquare.Get();
  if (!square) return;
  square->gameObject().SetActive(selected);
  engine::GameObject* weapon = _weaponContainerUI.Get();
  if (!weapon) return;
  // Both ids are looked up once, on the first call that gets this far, and then shared by all
  // buttons.
  static const engine::MethodId rotate = engine::MethodIdOf("StartActionRotate");
  static const engine::MethodId still = engine::MethodIdOf("StartActionStill");
  weapon->SendMessage(selected ? rotate : still);
  const float alpha = selected ? 1.f : 0.7f;
  if (engine::Image* image = _unitImage.Get()) image->color = engine::Color{1, 1, 1, alpha};
}

void ButtonSelectCharacter::OnPress() {
  // The button lights up before the army is told, so it responds even when there is no army; the
  // next RefreshSelection then replaces this look with the army's own answer.
  SetSelected(true);
  if (CharacterManager* army = CharacterManager::Instance.Get()) army->OnSelectUnit(index);
}

void ButtonSelectCharacter::OnDisable() {
  // Registered from 0.1 s after enabling until disabling, so a pending attach is dropped too.
  CancelInvoke("AttachToArmy");
  // This also runs when the attach never happened, as for a hidden button or one disabled within
  // 0.1 s, so there may be no handler to remove.
  if (CharacterManager* army = CharacterManager::Instance.Get())
    army->UnitSelectAction.Remove(this, &ButtonSelectCharacter::RefreshSelection);
}

// Invoke and CancelInvoke above pass "Init" and "AttachToArmy" as strings that match the method
// names registered here, so a rename has to change both places.
void ButtonSelectCharacter::Reflect(engine::Reflector<ButtonSelectCharacter>& r) {
  r.Field("_unitSelectSquare", &ButtonSelectCharacter::_unitSelectSquare)
      .Field("_squareNormal", &ButtonSelectCharacter::_squareNormal)
      .Field("_squareSelected", &ButtonSelectCharacter::_squareSelected)
      .Field("index", &ButtonSelectCharacter::index)
      .Field("_priceText", &ButtonSelectCharacter::_priceText)
      .Field("_neededLevel", &ButtonSelectCharacter::_neededLevel)
      .Field("_weaponContainerUI", &ButtonSelectCharacter::_weaponContainerUI)
      .Field("_materialGrey", &ButtonSelectCharacter::_materialGrey)
      .Field("_gunRenderer", &ButtonSelectCharacter::_gunRenderer)
      .Field("_unitImage", &ButtonSelectCharacter::_unitImage)
      .Method("OnPress", &ButtonSelectCharacter::OnPress)
      .Method("Init", &ButtonSelectCharacter::Init)
      .Method("DisablePrice", &ButtonSelectCharacter::DisablePrice)
      .Method("RefreshSelection", &ButtonSelectCharacter::RefreshSelection)
      .Method("SetSelected", &ButtonSelectCharacter::SetSelected)
      .Method("AttachToArmy", &ButtonSelectCharacter::AttachToArmy);
}

}  // namespace game
