// An ending scene's fade and hand-over to the next.
#include "game/campaign/OutroScene.h"

#include "engine/assets/SceneManager.h"

namespace game {

// Runs one timed step of a scene sequence: Start hides the fade and schedules ShowFade and
// LoadNextScene by the names registered here.
void OutroScene::Reflect(engine::Reflector<OutroScene>& r) {
  r.Field("_fade", &OutroScene::_fade)
      .Field("_startFadeTime", &OutroScene::_startFadeTime)
      .Field("_startNextSceneTime", &OutroScene::_startNextSceneTime)
      .Field("_nextSceneName", &OutroScene::_nextSceneName)
      .Method("ShowFade", &OutroScene::ShowFade)
      .Method("LoadNextScene", &OutroScene::LoadNextScene);
}

void OutroScene::Start() {
  if (engine::GameObject* fade = _fade.Get()) fade->SetActive(false);
  // Both delays count from Start, not from each other: with the defaults the fade shows at 2.5 s
  // and the scene changes at 7 s, 4.5 s later.
  Invoke("ShowFade", _startFadeTime);
  Invoke("LoadNextScene", _startNextSceneTime);
}

void OutroScene::ShowFade() {
  if (engine::GameObject* fade = _fade.Get()) fade->SetActive(true);
}

void OutroScene::LoadNextScene() { engine::SceneManager::LoadScene(_nextSceneName); }

}  // namespace game
