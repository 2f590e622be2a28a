// Holds back the battlefield's navigation mesh while its scenery is generated and cleared (rows
// scatter a moment after the start, roads clear what they lie on a moment later), then builds it
// once, so the mesh is not rebuilt for every step and no unit walks through generated scenery.
#pragma once

#include "engine/core/Component.h"

namespace game {

class BattlefieldNavigation : public engine::Component {
 public:
  /// Game seconds from the scene's start to the build: after the rows' scattering delay, the
  /// roads' 0.12 s and the physics steps in which their removers meet the scenery.
  float _settleTime = 0.3f;

  /// Test-only: true leaves the ground walkable from the load, so the mesh is built at every scene
  /// load and rebuilt for every step of the generation, the way the game once did. The traces of
  /// battles run so are the reference that the single build is checked against.
  static inline bool buildEveryStep = false;

  /// Switches the ground's walkable surfaces back on; the mesh builds at the end of the frame.
  void BuildNavMesh();

  void Awake() override;
  void Start() override;
  static void Reflect(engine::Reflector<BattlefieldNavigation>& r);
};

}  // namespace game
