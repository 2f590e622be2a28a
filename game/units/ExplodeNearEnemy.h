// Turns a soldier into a walking bomb: when its target comes near it explodes, hurts the player's
// troops around it and dies.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Component.h"

namespace game {

class Character;

class ExplodeNearEnemy : public engine::Component {
 public:
  /// The bomb goes off when its target is nearer than this, and hurts troops nearer than this.
  static constexpr float kRange = 6;
  /// Lives each nearby player soldier loses.
  static constexpr float kDamage = 25;

  engine::Ref<Character> _character;
  engine::AssetRef<engine::Template> _explosion;

  bool exploded() const { return exploded_; }

  void Update() override;
  static void Reflect(engine::Reflector<ExplodeNearEnemy>& r);

 private:
  void Explode();
  bool exploded_ = false;
};

}  // namespace game
