// The loading scene's controller.
#include "game/campaign/LoadLevelGame.h"

#include "engine/assets/SceneManager.h"

namespace game {

void LoadLevelGame::Start() { engine::SceneManager::LoadScene("Game"); }

}  // namespace game
