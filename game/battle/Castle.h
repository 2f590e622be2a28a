// A castle or gate whose lives the units attack; it collapses into its fracture when they run out.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Component.h"

namespace game {

class Castle : public engine::Component {
 public:
  float lives = 100;  ///< remaining strength; attacks lower it
  float size = 0;     ///< added to the reach of networked soldiers attacking this castle
  engine::AssetRef<engine::Template> fracture;  ///< the collapsed castle; none for no wreck
  bool _victoryOnDestroy = false;  ///< its fall wins the battle, for an enemy castle

  bool collapsed() const { return collapsed_; }

  void Update() override;
  static void Reflect(engine::Reflector<Castle>& r);

 private:
  void Collapse();
  bool collapsed_ = false;
};

}  // namespace game
