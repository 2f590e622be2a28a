// The animation service: advances every clip player and animator in step 6 of the frame.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class ClipPlayer;

class AnimationModule : public WorldModule {
 public:
  static constexpr ModuleSlot kSlot = ModuleSlot::Animation;
  explicit AnimationModule(World& world) : world_(world) {}
  /// Players register themselves once, at awake; they are advanced in that order.
  void Add(ClipPlayer& player);
  void Advance(float dt) override;
  World& world() const { return world_; }

 private:
  World& world_;
  std::vector<Ref<ClipPlayer>> players_;
};

}  // namespace engine
