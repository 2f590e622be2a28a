// The unit grid against plain walks over the same list: the nearest entry with list-order ties,
// the earliest entry within a radius, while units move between cells, die, leave the list, change
// parents and stand on cell borders.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/battle/UnitGrid.h"
#include "support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::UnitGrid;
using game::UnitObjectList;

// Compares the unit grid's two searches with plain linear walks over the same list, which serve as
// the reference. Both sides must agree on the object and on the exact distance, ties included.
// Several tests search once so that the grid has seen the list, then change positions, parents,
// lifetimes or the list itself and search again. No test tells the grid about a change, so it has
// to notice by itself.
constexpr float kInf = UnitGrid::kInfinity;

// The walks the grid answers for.
UnitGrid::Hit WalkNearest(const UnitObjectList& list, const Vector3& from, float above, float below) {
  UnitGrid::Hit hit;
  for (const auto& entry : list) {
    GameObject* go = entry.Get();
    if (!go) continue;
    const float d = engine::math::Distance(go->transform().position(), from);
    // Both limits are strict, and so is the comparison with the best so far, so a later entry at
    // an equal distance does not replace an earlier one. A NaN distance fails these comparisons
    // and is passed over.
    if (d > above && d < below && d < hit.distance) hit = {go, d};
  }
  return hit;
}

// Answers with the earliest qualifying entry, not the closest: within 11, a unit at 10 listed
// ahead of one at 1 wins.
UnitGrid::Hit WalkFirstWithin(const UnitObjectList& list, const Vector3& from, float radius, bool inclusive,
                              const GameObject* skip) {
  for (const auto& entry : list) {
    GameObject* go = entry.Get();
    if (!go || go == skip) continue;
    const float d = engine::math::Distance(go->transform().position(), from);
    if (inclusive ? d <= radius : d < radius) return {go, d};
  }
  return {};
}

class UnitGridTest : public testing_support::GameTest {
 protected:
  UnitGrid& grid() { return UnitGrid::Of(w()); }

  GameObject* Unit(const Vector3& at, engine::Transform* parent = nullptr) {
    GameObject* go = w().CreateObject("Unit", parent);
    go->transform().SetPosition(at);
    return go;
  }

  // Every search the battle makes, from each point, both ways.
  void ExpectSameAsWalks(const UnitObjectList& list, const std::vector<Vector3>& points, const std::string& what) {
    // Takes the middle entry as the one to leave out. If that unit is gone the pointer is null,
    // and the search then excludes nobody.
    const GameObject* skip = list.empty() ? nullptr : list[list.size() / 2].Get();
    for (const Vector3& p : points) {
      const std::string at = what + " at (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
      // The open lower limit is minus infinity rather than 0, because the limit is strict: with 0,
      // a unit standing exactly on the search point would be missed.
      const struct { float above, below; } bands[] = {{-kInf, kInf}, {15, kInf}, {-kInf, 15}, {-kInf, 25}};
      for (const auto& b : bands) {
        const UnitGrid::Hit want = WalkNearest(list, p, b.above, b.below);
        const UnitGrid::Hit got = grid().Nearest(list, p, b.above, b.below);
        // A failed ASSERT leaves only this helper, so the calling test carries on with its next
        // step.
        ASSERT_EQ(got.object, want.object) << "nearest in (" << b.above << ", " << b.below << ") " << at;
        if (want.object) {
          // Exact equality, not a tolerance: the grid has to arrive at the very same float as the
          // walk. The distance of a miss is not compared.
          ASSERT_EQ(got.distance, want.distance) << at;
        }
      }
      const struct {
        float radius;
        bool inclusive;
        const GameObject* skip;
      } radii[] = {{2, true, nullptr}, {4, false, nullptr}, {11, false, skip}, {25, false, nullptr}};
      for (const auto& r : radii) {
        const UnitGrid::Hit want = WalkFirstWithin(list, p, r.radius, r.inclusive, r.skip);
        const UnitGrid::Hit got = grid().FirstWithin(list, p, r.radius, r.inclusive, r.skip);
        ASSERT_EQ(got.object, want.object) << "first within " << r.radius << " " << at;
        if (want.object) {
          ASSERT_EQ(got.distance, want.distance) << at;
        }
      }
    }
  }
};

TEST_F(UnitGridTest, EqualDistancesGoToTheEarlierListEntry) {
  GameObject* left = Unit({-3, 0, 0});
  GameObject* right = Unit({3, 0, 0});
  GameObject* above = Unit({0, 0, 3});
  // The units stand exactly 3 from the origin, so list order alone decides, and both searches
  // expect the same unit.
  const struct {
    const char* what;
    UnitObjectList list;
    GameObject* nearest;
    GameObject* firstWithin4;
  } cases[] = {
      {"left listed first", {left, right, above}, left, left},
      {"right listed first", {right, left, above}, right, right},
      {"a gone entry ahead changes nothing", {nullptr, above, left}, above, above},
      {"a unit listed twice counts once", {right, right, left}, right, right},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(grid().Nearest(c.list, {0, 0, 0}).object, c.nearest) << c.what;
    EXPECT_EQ(grid().FirstWithin(c.list, {0, 0, 0}, 4, false).object, c.firstWithin4) << c.what;
    EXPECT_EQ(grid().FirstWithin(c.list, {0, 0, 0}, 3, false).object, nullptr) << c.what << ": 3 is not below 3";
    EXPECT_EQ(grid().FirstWithin(c.list, {0, 0, 0}, 3, true).object, c.firstWithin4) << c.what;
  }
}

TEST_F(UnitGridTest, EmptyAndGoneArmiesFindNobody) {
  GameObject* gone = Unit({1, 0, 1});
  const UnitObjectList empty;
  const UnitObjectList allGone = {gone, nullptr};
  w().Destroy(gone);
  Frames(1);
  for (const UnitObjectList* list : {&empty, &allGone}) {
    EXPECT_EQ(grid().Nearest(*list, {0, 0, 0}).object, nullptr);
    // With an infinite, inclusive radius a living unit at any finite distance would qualify, so
    // null means that no entry counted.
    EXPECT_EQ(grid().FirstWithin(*list, {0, 0, 0}, kInf, true).object, nullptr);
  }
}

TEST_F(UnitGridTest, UnitsAreFoundWhereTheyAreAfterMovesBetweenCells) {
  // Dense enough for the smallest cells, so a move of a few units crosses cells.
  UnitObjectList list;
  // Eight columns and five rows, 2 apart: x runs from 0 to 14 and z from 0 to 8, with the mover at
  // the origin.
  for (int i = 0; i < 40; ++i)
    list.emplace_back(Unit({static_cast<float>(i % 8) * 2, 0, static_cast<float>(i / 8) * 2}));
  GameObject* mover = list[0].Get();
  // This search comes before the moves on purpose: without it the grid could first look at the
  // list after a move and would have no old place to get wrong.
  ASSERT_EQ(grid().Nearest(list, {-1, 0, -1}).object, mover);
  ASSERT_EQ(grid().CellSize(list), 4);

  const struct {
    const char* what;
    Vector3 to;
    Vector3 from;
  } moves[] = {
      {"into a far cell", {20, 0, 12}, {21, 0, 13}},
      {"out of the cells", {500, 0, -300}, {499, 0, -300}},
      {"back among the others", {7, 0, 3}, {7, 0, 3.2f}},
      {"onto a cell border, level with another unit", {8, 0, 4}, {8, 0, 4}},
  };
  // The last move puts the mover on the unit already at (8, 0, 4). Both are then at distance 0,
  // and the mover wins as entry 0 of the list.
  for (const auto& m : moves) {
    mover->transform().SetPosition(m.to);
    EXPECT_EQ(grid().Nearest(list, m.from).object, mover) << m.what;
    // The point (-1, 0, -1) lies beside the mover's first place and would expose a stale entry
    // there; (60, 0, 60) lies outside the whole block.
    ExpectSameAsWalks(list, {m.from, {-1, 0, -1}, {60, 0, 60}}, m.what);
  }
}

TEST_F(UnitGridTest, UnitsUnderAMovedParentAreFoundWhereTheParentTookThem) {
  GameObject* root = w().CreateObject("Units");
  UnitObjectList list;
  for (int i = 0; i < 30; ++i)
    list.emplace_back(Unit({static_cast<float>(i), 0, static_cast<float>(i % 5)}, &root->transform()));
  GameObject* loner = Unit({40, 0, 0});
  list.emplace_back(loner);
  ASSERT_EQ(grid().Nearest(list, {41, 0, 0}).object, loner);

  // Only the parent is moved here; no unit has its own position set, yet the children now stand at
  // x from 100 to 129. The loner stays at 40, next to the first search point.
  root->transform().SetPosition({100, 0, 0});
  ExpectSameAsWalks(list, {{41, 0, 0}, {100, 0, 0}, {130, 0, 4}}, "parent moved");
  // Taken under the moved parent, the loner moves with it from then on.
  loner->transform().SetParent(&root->transform(), false);
  // The loner kept its local 40 when it was attached, so it stood at 140 under the parent at 100.
  // With the parent at -100 it lands on -60, which is one of the search points.
  root->transform().SetPosition({-100, 0, 0});
  ExpectSameAsWalks(list, {{41, 0, 0}, {-60, 0, 0}, {-100, 0, 0}}, "new parent moved");
}

TEST_F(UnitGridTest, MatchesTheWalksThroughABattleOfMovesDeathsAndListChanges) {
  // Whole-number places in a small field: many equal distances and many units on cell borders.
  for (const unsigned seed : {1u, 2u, 3u}) {
    // A fixed seed repeats the same battle with the same standard library; the distributions may
    // draw other numbers under another one.
    std::mt19937 rng(seed);
    auto coord = [&](int lo, int hi) { return static_cast<float>(std::uniform_int_distribution<int>(lo, hi)(rng)); };
    UnitObjectList list;
    // Stays at 300 entries while the list changes, so a picked index from 0 to 299 is valid. A
    // dead unit's reference gives null, hence the checks after each pick.
    std::vector<engine::Ref<GameObject>> units;
    for (int i = 0; i < 300; ++i) {
      units.emplace_back(Unit({coord(0, 40), coord(-1, 1), coord(0, 40)}));
      list.push_back(units.back());
    }
    auto pick = [&] { return units[static_cast<size_t>(std::uniform_int_distribution<int>(0, 299)(rng))].Get(); };
    std::vector<Vector3> points;
    for (int i = 0; i < 12; ++i) points.push_back({coord(-30, 70), 0, coord(-30, 70)});
    // Distances from a NaN point are NaN, so the walks find nobody, and the grid must answer the
    // same for a point that belongs to no cell.
    points.push_back({20, 0, std::nanf("")});
    ExpectSameAsWalks(list, points, "seed " + std::to_string(seed) + " start");
    ASSERT_EQ(grid().CellSize(list), 4) << "the cell edge the border cases are placed for";

    for (int round = 0; round < 6; ++round) {
      const std::string what = "seed " + std::to_string(seed) + " round " + std::to_string(round);
      // Roughly one living unit in four moves by up to 6 along x and z, enough to cross a cell of
      // edge 4. Whole-number steps keep the ties and border cases coming.
      for (const auto& ref : units)
        if (GameObject* u = ref.Get(); u && std::uniform_int_distribution<int>(0, 3)(rng) == 0)
          u->transform().SetPosition(u->transform().position() + Vector3(coord(-6, 6), 0, coord(-6, 6)));
      // A few run far off, beyond the cells as built.
      for (int i = 0; i < 3; ++i)
        if (GameObject* u = pick()) u->transform().SetPosition({coord(200, 400), 0, coord(-400, -200)});
      ExpectSameAsWalks(list, points, what + " after moves");

      // Some die and stay listed until the list is pruned; some leave the list; newcomers join it.
      for (int i = 0; i < 5; ++i)
        if (GameObject* u = pick()) w().Destroy(u);
      Frames(1);
      ExpectSameAsWalks(list, points, what + " after deaths");
      // One entry leaves and one joins in each round, so the list stays at 300 and the indexes
      // used here, 0 to 35, exist.
      engine::RemoveFirst(list, list[static_cast<size_t>(round * 7)]);
      GameObject* newcomer = Unit({coord(0, 40), 0, coord(0, 40)});
      // Joining at the front shifts the other entries by one and makes the newcomer win ties, so
      // list positions remembered from before would give wrong answers.
      list.emplace(list.begin(), newcomer);
      ExpectSameAsWalks(list, points, what + " after list changes");
    }
  }
}

TEST_F(UnitGridTest, UnitsOfAnotherWorldAreFoundAsAWalkFindsThem) {
  GameObject* here = Unit({10, 0, 0});
  engine::World other(7);
  GameObject* there = nullptr;
  {
    engine::World::CurrentScope scope(other);
    there = other.CreateObject("Elsewhere");
    there->transform().SetPosition({5, 0, 0});
  }
  const UnitObjectList list = {here, there};
  // The unit at 5 beats the one at 10 although it lives in another world than the grid.
  ASSERT_EQ(grid().Nearest(list, {0, 0, 0}).object, there);
  {
    engine::World::CurrentScope scope(other);
    there->transform().SetPosition({50, 0, 0});
  }
  // The move to 50 happened inside the other world, and the grid of this one still has to see it:
  // 10 is now the nearest.
  EXPECT_EQ(grid().Nearest(list, {0, 0, 0}).object, here);
}

}  // namespace
