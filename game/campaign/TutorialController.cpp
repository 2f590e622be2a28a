// The first castle battle's tutorial.
#include "game/campaign/TutorialController.h"

#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/battle/Inertia.h"

namespace game {

namespace {

// An empty reference is skipped, so a scene that lacks one of the hints or panels still runs
// through every step.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}

// Without the camera's inertia (its scene is gone, or never had one) the camera is near nothing.
bool CameraNearEnemyCastle() {
  const Inertia* inertia = Inertia::Instance.Get();
  return inertia && inertia->CameraNearEnemyCastle();
}

bool CameraNearPlayerCastle() {
  const Inertia* inertia = Inertia::Instance.Get();
  return inertia && inertia->CameraNearPlayerCastle();
}

}  // namespace

void TutorialController::Reflect(engine::Reflector<TutorialController>& r) {
  // These five are the values the code gives _tutorialAction. A new per-frame check needs a name
  // here too.
  engine::StepNames<TutorialController>::Name("IdleStep", &TutorialController::IdleStep);
  engine::StepNames<TutorialController>::Name("SwipeStep", &TutorialController::SwipeStep);
  engine::StepNames<TutorialController>::Name("GoldMinerStep", &TutorialController::GoldMinerStep);
  engine::StepNames<TutorialController>::Name("SoldierStep", &TutorialController::SoldierStep);
  engine::StepNames<TutorialController>::Name("WaitForAttackCommand", &TutorialController::WaitForAttackCommand);
  r.Live("reachedEnemyCastle", &TutorialController::reachedEnemyCastle)
      .Live("_tutorialAction", &TutorialController::_tutorialAction)
      .Live("listening_", &TutorialController::listening_);
  // Invoke finds its target by string, so the Method names below must stay the same as the strings
  // passed to it in Start and in the steps.
  r.Field("_tutorialText", &TutorialController::_tutorialText)
      .Field("_tutorialTextPanel", &TutorialController::_tutorialTextPanel)
      .Field("_castleIcons", &TutorialController::_castleIcons)
      .Field("_arrowGoldMiner", &TutorialController::_arrowGoldMiner)
      .Field("_arrowSoldier", &TutorialController::_arrowSoldier)
      .Field("_arrowSwipeR", &TutorialController::_arrowSwipeR)
      .Field("_arrowSwipeL", &TutorialController::_arrowSwipeL)
      .Field("_arrowAttack", &TutorialController::_arrowAttack)
      .Field("_gameUI", &TutorialController::_gameUI)
      .Field("_unitActions", &TutorialController::_unitActions)
      .Method("RecieveCommandAttack", &TutorialController::RecieveCommandAttack)
      .Method("HideGameUI", &TutorialController::HideGameUI)
      .Method("StartSwipeStep", &TutorialController::StartSwipeStep)
      .Method("StartGoldMinerStep", &TutorialController::StartGoldMinerStep)
      .Method("StartSoldierStep", &TutorialController::StartSoldierStep)
      .Method("ShowUnitActions", &TutorialController::ShowUnitActions)
      .Method("StartAttackStep", &TutorialController::StartAttackStep);
}

bool TutorialController::IsFirstMission() { return GameModel::selectedLocationIndex == 0 && GameModel::GetLevel() == 0; }

void TutorialController::OnEnable() {
  // The flag keeps a second enable from adding the listener twice. Outside the first mission
  // nothing is added.
  if (!IsFirstMission() || listening_) return;
  GameModel::AddPlayerAttackListener(engine::EventHandler::Of(this, &TutorialController::RecieveCommandAttack));
  listening_ = true;
}

void TutorialController::OnDisable() {
  // Tests the flag and not IsFirstMission, because the location index or level may have changed
  // since OnEnable and the listener must still be removed.
  if (!listening_) return;
  GameModel::RemovePlayerAttackListener(engine::EventHandler::Of(this, &TutorialController::RecieveCommandAttack));
  listening_ = false;
}

void TutorialController::Start() {
  // The counters are static and outlive a battle. Without the reset, two miners left from an
  // earlier run would pass GoldMinerStep on its first frame.
  TrainedGoldMiners = 0;
  TrainedSoldiers = 0;
  // The army code gets the addresses of the counters. Because these are static members, the
  // pointers stay valid after this component is gone.
  CharacterManager::tutorialTrainedGoldMiners = &TrainedGoldMiners;
  CharacterManager::tutorialTrainedSoldiers = &TrainedSoldiers;
  // Runs before the first-mission test, so the hints are hidden in other battles too and Update
  // there only calls IdleStep.
  ResetTutorialAction();
  if (!IsFirstMission()) return;
  // The delays decide the order, not the lines: the controls are hidden at 0.1 s, the swipe step
  // starts at 1.5 s, and the controls are hidden again at 1.6 s in case they were shown in
  // between. StartSwipeStep does not touch _gameUI, so the two do not conflict.
  Invoke("HideGameUI", 0.1f);
  Invoke("HideGameUI", 1.6f);
  Invoke("StartSwipeStep", 1.5f);
  SetActive(_unitActions, false);
}

// The pointer starts as IdleStep and is never set to null, so it needs no test. A check that
// replaces it during this call takes effect from the next frame.
void TutorialController::Update() { (this->*_tutorialAction)(); }

// Going idle matters as much as hiding the hints: a check that stayed in place after passing would
// schedule its follow-up step again on each frame of the delay.
void TutorialController::ResetTutorialAction() {
  _tutorialAction = &TutorialController::IdleStep;
  HideAllHints();
}

void TutorialController::HideAllHints() {
  HideTutorialText();
  // _gameUI and _unitActions are left out on purpose of this list: they are controls the player
  // keeps using between steps, not hints.
  for (const auto* hint : {&_castleIcons, &_arrowSoldier, &_arrowGoldMiner, &_arrowSwipeR, &_arrowSwipeL, &_arrowAttack})
    SetActive(*hint, false);
}

void TutorialController::ShowTutorialText(const std::string& text) {
  if (engine::Text* t = _tutorialText.Get()) t->text = text;
  SetActive(_tutorialTextPanel, true);
}

void TutorialController::HideTutorialText() { SetActive(_tutorialTextPanel, false); }

void TutorialController::HideGameUI() { SetActive(_gameUI, false); }

void TutorialController::StartSwipeStep() {
  SetActive(_arrowSwipeR, true);
  SetActive(_arrowSwipeL, false);
  ShowTutorialText("Swipe!");
  SetActive(_castleIcons, true);
  _tutorialAction = &TutorialController::SwipeStep;
}

void TutorialController::SwipeStep() {
  // Two phases share this check. Until the flag is set only the enemy castle counts, so a camera
  // already at the player's castle when the step begins does not pass it.
  if (!reachedEnemyCastle) {
    if (!CameraNearEnemyCastle()) return;
    reachedEnemyCastle = true;
    if (!Shown(_arrowSwipeL)) {
      SetActive(_arrowSwipeR, false);
      SetActive(_arrowSwipeL, true);
      ShowTutorialText("Swipe!");
    }
    return;
  }
  if (!CameraNearPlayerCastle()) return;
  ResetTutorialAction();
  Invoke("StartGoldMinerStep", 1);
}

void TutorialController::StartGoldMinerStep() {
  SetActive(_arrowGoldMiner, true);
  SetActive(_gameUI, true);
  ShowTutorialText("Train 2 Gold Miners");
  _tutorialAction = &TutorialController::GoldMinerStep;
}

void TutorialController::GoldMinerStep() {
  // Tests for "fewer than", so presses beyond the goal do no harm. Both counters run from Start,
  // not from their own step: three soldiers trained while the miners were still asked for let
  // SoldierStep pass on its first frame.
  if (TrainedGoldMiners < kGoldMinersToTrain) return;
  ResetTutorialAction();
  Invoke("StartSoldierStep", 1);
}

void TutorialController::StartSoldierStep() {
  SetActive(_arrowSoldier, true);
  SetActive(_gameUI, true);
  ShowTutorialText("Train 3 Soldiers");
  _tutorialAction = &TutorialController::SoldierStep;
}

void TutorialController::SoldierStep() {
  if (TrainedSoldiers < kSoldiersToTrain) return;
  ResetTutorialAction();
  // Both delays count from this moment, so the unit-action buttons appear one second before the
  // arrow that points out the attack.
  Invoke("ShowUnitActions", 26);
  Invoke("StartAttackStep", 27);
}

void TutorialController::ShowUnitActions() { SetActive(_unitActions, true); }

void TutorialController::StartAttackStep() {
  SetActive(_arrowAttack, true);
  _tutorialAction = &TutorialController::WaitForAttackCommand;
}

void TutorialController::RecieveCommandAttack() {
  // An attack order given during an earlier step, or in the idle second before StartAttackStep,
  // changes nothing. The arrow then waits for the next order.
  if (_tutorialAction == &TutorialController::WaitForAttackCommand) ResetTutorialAction();
}

}  // namespace game
