// One missile tube of a missile carrier: launches a flying missile along its launch point and
// reloads for a while; the carriers use their tubes in turn.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

class TankMissileContainer : public engine::Component {
 public:
  using Action = void (TankMissileContainer::*)();

  engine::Ref<engine::Renderer> _stationaryMissileRenderer;  ///< the missile shown while loaded
  engine::Ref<engine::Transform> _launchPoint;
  engine::AssetRef<engine::Template> _missileTemplate;
  engine::Ref<engine::GameObject> _firingParticles;
  float _timerMax = 80;        ///< reload seconds
  int _force = 1700;           ///< forward part of the launch force
  float _addForceHeight = -100;  ///< upward part of the launch force
  float _rendererDisableDelay = 0;
  Action _action = nullptr;
  float timer = 0;

  /// Launches one missile for `owner` when the tube is loaded; the missile flies straight on.
  void LaunchMissileCommand(engine::GameObject* owner, engine::Transform* target);
  bool loaded() const { return _action == &TankMissileContainer::ActionReady; }

  void Start() override;
  void Update() override;
  void HideStationaryMissile();

  static void Reflect(engine::Reflector<TankMissileContainer>& r);

 private:
  void StartActionReady();
  void ActionReady() {}
  void ActionReloading();
};

/// Fires the tube at `index` and moves `index` on to the next, back to 0 after the last.
void LaunchFromNextTube(const std::vector<engine::Ref<TankMissileContainer>>& tubes, int& index,
                        engine::GameObject* owner, engine::Transform* target);

}  // namespace game
