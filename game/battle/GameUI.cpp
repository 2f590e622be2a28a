// The army battle's HUD panels and readouts.
#include "game/battle/GameUI.h"

#include <string>

#include "engine/core/World.h"
#include "game/battle/GameModel.h"

namespace game {

namespace {
// A handle that is unset or whose object is gone is skipped, so a scene may leave out a panel.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

// 144 gold is shown as 532, from 532.8. The product is for display only; GameModel::gold keeps the
// unscaled amount.
int GameUI::DisplayedGold(int gold) { return static_cast<int>(static_cast<float>(gold) * 3.7f); }

void GameUI::Start() {
  Show(_buttonCoolView, false);
  Show(_whiteFadeIn, true);
  Show(_blackLoadingOverlay, true);
  Show(_blackLoadingTemp, false);
  Instance = this;
  const int level = GameModel::GetLevel();
  // The bar is only hidden here, never switched on: with an unlock level of 15, level 14 hides it
  // and level 15 leaves it as the scene set it.
  if (level < GameModel::zoomUnlockLevel) Show(_zoomScrollBar, false);
  if (engine::Text* t = _levelText.Get()) t->text = "Mission " + std::to_string(level);
}

// The victory and defeat panels stay once shown; only the three play panels are switched.
void GameUI::HidePlayPanels() {
  Show(_gameUI, false);
  Show(_battleUI, false);
  Show(_pauseUI, false);
}

void GameUI::SetBattleUI() {
  // Hiding all three play panels first means the switch works from whichever one was showing, and
  // leaves just one of them on.
  HidePlayPanels();
  Show(_battleUI, true);
  // Every resume asks again. The button is presentation, so its delay comes from the presentation
  // stream and a HUD never changes how a battle plays.
  const int delay = world().presentationRandom().Range(kCoolViewMinDelay, kCoolViewMaxDelay);
  // The call is made by name, so this string has to match the one registered in Reflect; renaming
  // the method alone would not carry over. The button stays as it is until the delay has run out.
  Invoke("EnableCoolViewButton", static_cast<float>(delay));
}

void GameUI::SetPausedUI() {
  HidePlayPanels();
  Show(_pauseUI, true);
}

void GameUI::SetVictoryUI() {
  HidePlayPanels();
  Show(_victoryUI, true);
}

void GameUI::SetYouLostUI() {
  HidePlayPanels();
  Show(_youLostUI, true);
}

void GameUI::SetBlackOverlay() { Show(_blackLoadingOverlay, true); }
void GameUI::SetBlackLoadingTemp() { Show(_blackLoadingTemp, true); }
void GameUI::EnableCoolViewButton() { Show(_buttonCoolView, true); }
void GameUI::DisableCoolViewButton() { Show(_buttonCoolView, false); }

// Writing GameModel::gold does not refresh the readout, so this has to be called after a change
// for the player to see it.
void GameUI::UpdateGold() {
  if (engine::Text* t = _goldText.Get()) t->text = std::to_string(DisplayedGold(GameModel::gold));
}

// The strings are the names by which fields and methods are found from outside the class, so they
// have to stay in step with whatever refers to them, such as the Invoke in SetBattleUI.
void GameUI::Reflect(engine::Reflector<GameUI>& r) {
  r.Field("_gameUI", &GameUI::_gameUI)
      .Field("_battleUI", &GameUI::_battleUI)
      .Field("_pauseUI", &GameUI::_pauseUI)
      .Field("_victoryUI", &GameUI::_victoryUI)
      .Field("_youLostUI", &GameUI::_youLostUI)
      .Field("_goldText", &GameUI::_goldText)
      .Field("_levelText", &GameUI::_levelText)
      .Field("_blackLoadingOverlay", &GameUI::_blackLoadingOverlay)
      .Field("_blackLoadingTemp", &GameUI::_blackLoadingTemp)
      .Field("_whiteFadeIn", &GameUI::_whiteFadeIn)
      .Field("_zoomScrollBar", &GameUI::_zoomScrollBar)
      .Field("_buttonCoolView", &GameUI::_buttonCoolView)
      .Method("SetBattleUI", &GameUI::SetBattleUI)
      .Method("SetPausedUI", &GameUI::SetPausedUI)
      .Method("SetVictoryUI", &GameUI::SetVictoryUI)
      .Method("SetYouLostUI", &GameUI::SetYouLostUI)
      .Method("SetBlackOverlay", &GameUI::SetBlackOverlay)
      .Method("SetBlackLoadingTemp", &GameUI::SetBlackLoadingTemp)
      .Method("EnableCoolViewButton", &GameUI::EnableCoolViewButton)
      .Method("DisableCoolViewButton", &GameUI::DisableCoolViewButton)
      .Method("UpdateGold", &GameUI::UpdateGold);
}

}  // namespace game
