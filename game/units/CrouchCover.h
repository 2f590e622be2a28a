// A piece of scenery soldiers can crouch behind: its cover points sorted into a left and a right
// group with a taken-flag each, listed in the game model's covers once set up.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

class CrouchCover : public engine::Component {
 public:
  using Points = std::vector<engine::Ref<engine::Transform>>;

  Points CoverPointsToAssign;  ///< sorted at set-up when _assignLRPointsAtStart is set
  Points CoverPointsL;         ///< x not greater than the cover's x
  Points CoverPointsR;         ///< x greater than the cover's x
  std::vector<bool> CoverPointsTakenL;  ///< one a left point, created at set-up
  std::vector<bool> CoverPointsTakenR;
  bool _assignLRPointsAtStart = false;

  void Start() override;
  /// Timed, 0.1 s after start: sorts the points, clears the flags, joins the covers list.
  void AssignCoverPoints();
  /// The last left and the last right point are both free; false before set-up or with a side empty.
  bool CoverPointsAvailable() const;
  /// A position for `unit`: the first point of the side it reserves while points are free, else a
  /// spot beside the cover on the unit's side. `target` is not used.
  engine::Vector3 GetCoverPoint(const engine::Transform& unit, const engine::Transform* target);

  /// Where the cover stands; remembered while neither it nor a parent moves, as every soldier's
  /// decision asks every cover.
  engine::Vector3 position() const;

  static void Reflect(engine::Reflector<CrouchCover>& r);

 private:
  mutable engine::Vector3 position_{0};
  mutable uint64_t positionAt_ = 0;
  mutable bool positionKnown_ = false;
};

}  // namespace game
