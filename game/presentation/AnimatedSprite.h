// Flips through sprite frames at a fixed rate, looping or going back and forth.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class AnimatedSprite : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  std::vector<std::string> _sprites;  ///< sprite names, in frame order
  int frameIndex = 0;
  float _timePerFrame = 0.1f;  ///< seconds; a frame changes once this is exceeded
  float frameTimer = 0;
  void (AnimatedSprite::*stepAction)() = nullptr;  ///< the current step, run every frame
  bool _pingPong = false;

  void Start() override;
  void Update() override;
  void PlayForwardStep();
  void PlayBackwardStep();

  static void Reflect(engine::Reflector<AnimatedSprite>& r);

 private:
  bool FrameDue();
  void Show(int index);
};

}  // namespace game
