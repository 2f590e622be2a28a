// A soldier thrown out of a destroyed vehicle: rises on a jet, coasts, glides and lands as a new
// unit of the vehicle's side.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class SoldierEjecting : public engine::Component {
 public:
  using Action = void (SoldierEjecting::*)();

  engine::Ref<engine::Rigidbody> _body;  ///< the flying soldier
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;  ///< the jet flame
  engine::AssetRef<engine::Template> _soldierTemplate;  ///< the unit created on landing
  engine::Ref<engine::GameObject> _flame;  ///< carried by the templates, not used
  bool IsEnemy = false;  ///< set by the spawner to the vehicle's side

  Action currentAction = nullptr;
  float timer = 0;

  void Start() override;
  void Update() override;

  static void Reflect(engine::Reflector<SoldierEjecting>& r);

 private:
  void ActionRise();
  void ActionCoast();
  void ActionGlide();
  void SetFlameEmission(bool on);
  void Land();
};

}  // namespace game
