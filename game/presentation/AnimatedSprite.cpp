// Sprite frame animation.
#include "game/presentation/AnimatedSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void AnimatedSprite::Reflect(engine::Reflector<AnimatedSprite>& r) {
  // Both steps get a name because stepAction is a member function pointer, registered below under
  // Presentation; a new step function would need its name here too.
  engine::StepNames<AnimatedSprite>::Name("PlayForwardStep", &AnimatedSprite::PlayForwardStep);
  engine::StepNames<AnimatedSprite>::Name("PlayBackwardStep", &AnimatedSprite::PlayBackwardStep);
  r.Presentation("stepAction", &AnimatedSprite::stepAction);
  r.Field("_spriteRenderer", &AnimatedSprite::_spriteRenderer)
      .Field("_sprites", &AnimatedSprite::_sprites)
      .Field("frameIndex", &AnimatedSprite::frameIndex)
      .Field("_timePerFrame", &AnimatedSprite::_timePerFrame)
      .Field("frameTimer", &AnimatedSprite::frameTimer)
      .Field("_pingPong", &AnimatedSprite::_pingPong);
}

// Until this runs stepAction is null and Update does nothing.
void AnimatedSprite::Start() { stepAction = &AnimatedSprite::PlayForwardStep; }

void AnimatedSprite::Update() {
  if (stepAction) (this->*stepAction)();
}

bool AnimatedSprite::FrameDue() {
  frameTimer += engine::Time::deltaTime();
  // The time must be exceeded, not just reached. With 0.1 s per frame and updates of 0.04 s, the
  // timer reads 0.04, 0.08, 0.12 and the third update is due.
  if (frameTimer <= _timePerFrame) return false;
  // The remainder is dropped: the authored frame rates were tuned with this slower cadence.
  frameTimer = 0;
  return true;
}

// The index is not checked here, so callers must test it against _sprites first, as both steps do.
void AnimatedSprite::Show(int index) {
  if (engine::SpriteRenderer* sr = _spriteRenderer.Get()) sr->sprite = _sprites[static_cast<size_t>(index)];
}

void AnimatedSprite::PlayForwardStep() {
  if (!FrameDue()) return;
  ++frameIndex;
  if (frameIndex >= 0 && frameIndex < static_cast<int>(_sprites.size())) {
    Show(frameIndex);
  } else if (_pingPong) {
    // frameIndex stays one past the end, so the first backward step lands on the last sprite: with
    // 3 sprites it goes from 3 to 2.
    stepAction = &AnimatedSprite::PlayBackwardStep;
  } else {
    frameIndex = 0;
  }
}

void AnimatedSprite::PlayBackwardStep() {
  if (!FrameDue()) return;
  --frameIndex;
  if (frameIndex >= 0 && frameIndex < static_cast<int>(_sprites.size())) {
    Show(frameIndex);
  } else {
    // Reached when the index drops to -1. Resetting it to 0 makes the next forward step show
    // sprite 1, while sprite 0 stays up meanwhile.
    stepAction = &AnimatedSprite::PlayForwardStep;
    frameIndex = 0;
  }
}

}  // namespace game
