// The first mission's arrow on the campaign map.
#include "game/campaign/TutorialArrowFirstMission.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/battle/GameModel.h"

namespace game {

void TutorialArrowFirstMission::Reflect(engine::Reflector<TutorialArrowFirstMission>& r) {
  r.Presentation("startCameraPosition", &TutorialArrowFirstMission::startCameraPosition)
      .Presentation("finished_", &TutorialArrowFirstMission::finished_);
  r.Method("FinishArrowTutorial", &TutorialArrowFirstMission::FinishArrowTutorial);
}

// Listening follows the enabled state, and a location press goes through the same method as the
// camera check, so whichever comes first ends the hint.
void TutorialArrowFirstMission::OnEnable() {
  GameModel::AddLocationPressedListener(
      engine::EventHandler::Of(this, &TutorialArrowFirstMission::FinishArrowTutorial));
}

void TutorialArrowFirstMission::OnDisable() {
  GameModel::RemoveLocationPressedListener(
      engine::EventHandler::Of(this, &TutorialArrowFirstMission::FinishArrowTutorial));
}

void TutorialArrowFirstMission::Start() {
  if (const engine::Camera* camera = engine::Camera::main()) startCameraPosition = camera->transform().position();
  // When the tutorial is already stored as finished, the arrow goes at once through the normal
  // path, which simply stores the same two flags again.
  if (GameModel::IsTutorialFinished()) FinishArrowTutorial();
}

void TutorialArrowFirstMission::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || finished_) return;
  // This is the straight-line distance from the start and not the path travelled, and it must
  // exceed kMoveAway: a camera moved by 6 on one axis and 8 on another is exactly 10 away and
  // keeps the arrow.
  if (engine::math::Distance(camera->transform().position(), startCameraPosition) > kMoveAway) FinishArrowTutorial();
}

void TutorialArrowFirstMission::FinishArrowTutorial() {
  if (finished_) return;  // destroy waits for the frame's end; store and destroy once
  finished_ = true;
  GameModel::SetFirstMissionPressed(true);
  GameModel::SetTutorialFinished(true);
  world().Destroy(&gameObject());
}

}  // namespace game
