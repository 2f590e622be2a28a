// The placement hint of the army battle.
#include "game/campaign/PlaceTutorial.h"

#include "game/battle/GameModel.h"

namespace game {

// Drives a hint with two states through a member function pointer that Update calls: IdleStep does
// nothing, PlaceStep waits for enough troops. Init schedules ShowPlaceTutorial, which switches to
// PlaceStep; that step hides the visuals, goes back to idle and sets the finished flag, so a later
// Init schedules nothing.
void PlaceTutorial::Reflect(engine::Reflector<PlaceTutorial>& r) {
  engine::StepNames<PlaceTutorial>::Name("IdleStep", &PlaceTutorial::IdleStep);
  engine::StepNames<PlaceTutorial>::Name("PlaceStep", &PlaceTutorial::PlaceStep);
  r.Presentation("placeAction_", &PlaceTutorial::placeAction_);
  r.Field("_visualsPlaceTutorial", &PlaceTutorial::_visualsPlaceTutorial)
      .Method("Init", &PlaceTutorial::Init)
      .Method("ShowPlaceTutorial", &PlaceTutorial::ShowPlaceTutorial);
}

void PlaceTutorial::Start() {
  if (engine::GameObject* visuals = _visualsPlaceTutorial.Get()) visuals->SetActive(false);
  placeAction_ = &PlaceTutorial::IdleStep;
  Instance = this;
}

void PlaceTutorial::Update() { (this->*placeAction_)(); }

void PlaceTutorial::Init() {
  if (!GameModel::IsPlaceTutorialFinished()) Invoke("ShowPlaceTutorial", kShowDelay);
}

void PlaceTutorial::ShowPlaceTutorial() {
  placeAction_ = &PlaceTutorial::PlaceStep;
  if (engine::GameObject* visuals = _visualsPlaceTutorial.Get()) visuals->SetActive(true);
}

void PlaceTutorial::PlaceStep() {
  // Tests the current list size: 2 troops keep the hint up, 3 or more end it, even if they stood
  // there before it appeared.
  if (GameModel::PlayerTroops.size() < kTroopsToFinish) return;
  if (engine::GameObject* visuals = _visualsPlaceTutorial.Get()) visuals->SetActive(false);
  placeAction_ = &PlaceTutorial::IdleStep;
  GameModel::SetPlaceTutorialFinished(true);
}

}  // namespace game
