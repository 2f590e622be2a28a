// Cover set-up and the two queries.
#include "game/units/CrouchCover.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"

namespace game {

namespace {
// References that no longer resolve are skipped, so an empty list or one with only dead points
// yields the fallback.
engine::Vector3 FirstPosition(const CrouchCover::Points& points, engine::Vector3 fallback) {
  for (const auto& p : points)
    if (engine::Transform* t = p.Get()) return t->position();
  return fallback;
}
}  // namespace

engine::Vector3 CrouchCover::position() const {
  const engine::Transform& t = transform();
  // The stored position is reused until the transform reports a change since the clock value saved
  // with it.
  if (!positionKnown_ || !t.UnchangedSince(positionAt_)) {
    position_ = t.position();
    positionAt_ = world().transformClock();
    positionKnown_ = true;
  }
  return position_;
}

// The string must stay equal to the name under which Reflect registers the method.
void CrouchCover::Start() { Invoke("AssignCoverPoints", 0.1f); }

void CrouchCover::AssignCoverPoints() {
  if (_assignLRPointsAtStart) {
    const float x = transform().position().x;
    Points left, right;
    for (const auto& p : CoverPointsToAssign) {
      engine::Transform* t = p.Get();
      if (!t) continue;
      (t->position().x > x ? right : left).push_back(p);
    }
    CoverPointsL = std::move(left);
    CoverPointsR = std::move(right);
  }
  // Sized only after the sorting above, so each flag list matches its final point list.
  CoverPointsTakenL.assign(CoverPointsL.size(), false);
  CoverPointsTakenR.assign(CoverPointsR.size(), false);
  // Both lists grow together, because Character::FindNearestCover walks the covers instead of
  // asking the grid when their sizes differ.
  GameModel::covers.push_back(this);
  GameModel::coverObjects.emplace_back(&gameObject());
}

bool CrouchCover::CoverPointsAvailable() const {
  // Before set-up the flags do not exist yet, and a side without points has no last point.
  if (CoverPointsTakenL.empty() || CoverPointsTakenR.empty()) return false;
  // Reading the last flag is enough because GetCoverPoint marks a whole side at once; one reserved
  // side makes the entire cover unavailable.
  return !CoverPointsTakenL.back() && !CoverPointsTakenR.back();
}

engine::Vector3 CrouchCover::GetCoverPoint(const engine::Transform& unit, const engine::Transform* target) {
  (void)target;
  const engine::Vector3 cover = transform().position();
  const float ux = unit.position().x;
  if (CoverPointsAvailable()) {
    // The point comes from the side that is reserved, so the unit never stands on the other.
    if (cover.x < ux) {
      // A unit at greater x gets a left point, across the cover from where it stands.
      CoverPointsTakenL.assign(CoverPointsTakenL.size(), true);
      return FirstPosition(CoverPointsL, cover);
    }
    if (cover.x > ux) {
      CoverPointsTakenR.assign(CoverPointsTakenR.size(), true);
      return FirstPosition(CoverPointsR, cover);
    }
    // With equal x no side is reserved, so the cover stays available.
    return FirstPosition(CoverPointsL, cover);
  }
  // With a draw of 0.5, a is 2.5: for a cover at x 10 and a unit at x 4 the spot is at x 7.5.
  const float a = engine::Random::Value() + 2;
  const float b = engine::Random::Value();
  return {cover.x > ux ? cover.x - a : cover.x + a, cover.y, cover.z + 2 * b + 2};
}

void CrouchCover::Reflect(engine::Reflector<CrouchCover>& r) {
  r.Live("CoverPointsTakenL", &CrouchCover::CoverPointsTakenL)
      .Live("CoverPointsTakenR", &CrouchCover::CoverPointsTakenR);
  r.Field("CoverPointsToAssign", &CrouchCover::CoverPointsToAssign)
      .Field("CoverPointsL", &CrouchCover::CoverPointsL)
      .Field("CoverPointsR", &CrouchCover::CoverPointsR)
      .Field("_assignLRPointsAtStart", &CrouchCover::_assignLRPointsAtStart);
  r.Method("AssignCoverPoints", &CrouchCover::AssignCoverPoints);
}

}  // namespace game
