// One scene of the ending: after a pause it shows its fade, a little later it loads the next scene.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class OutroScene : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _fade;  ///< shown after _startFadeTime; may be absent
  float _startFadeTime = 2.5f;            ///< seconds of scaled time from the scene's start
  float _startNextSceneTime = 7;          ///< seconds of scaled time from the scene's start
  std::string _nextSceneName = "Outro1";

  // Timed calls by name.
  void ShowFade();
  void LoadNextScene();

  void Start() override;
  static void Reflect(engine::Reflector<OutroScene>& r);
};

}  // namespace game
