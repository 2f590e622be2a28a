// A road item that a tank drives through or a projectile hits: replaced, once, by its destroyed
// version.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace game {

class DestructibleObstacle : public engine::Component {
 public:
  engine::AssetRef<engine::Template> _destroyedTemplate;
  bool isDestroyed = false;     ///< guards the replacement until the deletion at the frame's end
  bool _setLocalScale = false;  ///< the destroyed version takes this object's local scale

  /// Replaces the obstacle by its destroyed version, once.
  void OnExplode();
  void OnTriggerEnter(engine::Collider* other);

  static void Reflect(engine::Reflector<DestructibleObstacle>& r);
};

}  // namespace game
