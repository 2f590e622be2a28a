// The battle's spatial index over the unit lists: a grid of cells per list, so a target search
// looks at the units near the searcher and not at a whole army, with exactly the answers and the
// list-order tie-breaks of a walk over the list.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"

namespace game {

/// Owned by the world (World::Module). Distances are engine::math::Distance between the search
/// point and an entry's position as its transform gives it at the time of the search, so units that
/// moved since the grid was built are found where they are (the grid hears every move of a unit and
/// of the parents above it before a search, and keeps the place each move left). An entry whose
/// object is gone is skipped, as a walk over the list skips it.
class UnitGrid : public engine::WorldModule {
 public:
  explicit UnitGrid(engine::World& world);
  ~UnitGrid() override;
  UnitGrid(const UnitGrid&) = delete;
  UnitGrid& operator=(const UnitGrid&) = delete;

  /// The grid of `world`, created on first use.
  static UnitGrid& Of(engine::World& world);

  /// For tests only: the target searches walk their lists instead of asking the grid, so a battle
  /// can be run both ways and compared.
  static inline bool linearScan = false;

  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  struct Hit {
    engine::GameObject* object = nullptr;  ///< null: nothing passed
    float distance = kInfinity;
  };

  /// The entry nearest to `from` among those at a distance d with above < d < below; of equal
  /// distances, the one earliest in the list.
  Hit Nearest(const UnitObjectList& list, const engine::Vector3& from, float above = -kInfinity,
              float below = kInfinity);
  /// The earliest entry in the list at a distance of at most `radius` (`inclusive`) or below it,
  /// `skip` left out.
  Hit FirstWithin(const UnitObjectList& list, const engine::Vector3& from, float radius, bool inclusive,
                  const engine::GameObject* skip = nullptr);

  /// What a walk picks that takes every nearer entry in list order until the one it holds is
  /// within `radius`: the earliest entry within `radius` (inclusive), else the nearest (of equals,
  /// the earliest). The target and cover searches settle on that.
  Hit FirstWithinElseNearest(const UnitObjectList& list, const engine::Vector3& from, float radius);

  /// Cell edge the grid of `list` was last built with, in world units; 0 before its first search.
  float CellSize(const UnitObjectList& list) const;

 private:
  struct ListGrid;
  ListGrid& Ready(const UnitObjectList& list);
  void TakeMoves();

  engine::World& world_;
  std::vector<std::unique_ptr<ListGrid>> lists_;
  std::vector<double> columnGaps_, rowGaps_;  // a search's scratch
  std::vector<engine::Ref<engine::Transform>> moves_;  // the last moves taken, kept for their storage
};

}  // namespace game
