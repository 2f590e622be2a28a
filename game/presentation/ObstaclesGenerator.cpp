// Scattering one row of scenery.
#include "game/presentation/ObstaclesGenerator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/battle/GameModel.h"

namespace game {

// Fills a row with scenery parented to its own object. Init, run from Start and by the set's root,
// compares the level and the surviving children with the last scattering and, if the level is new
// or children are missing, schedules Generate. Generate requests destruction of the old children
// and calls Place for each new one, first for the front pass, then for the back pass.
// generatedForLevel and generatedCount carry the state from one scattering to the next check.
void ObstaclesGenerator::Reflect(engine::Reflector<ObstaclesGenerator>& r) {
  r.Field("Count", &ObstaclesGenerator::Count, engine::Between(0, 1000))
      .Field("ZDistMax", &ObstaclesGenerator::ZDistMax)
      .Field("_obstaclesTemplates", &ObstaclesGenerator::_obstaclesTemplates)
      .Field("_translateRandomY", &ObstaclesGenerator::_translateRandomY)
      .Field("_random90Degree", &ObstaclesGenerator::_random90Degree)
      .Field("generatedForLevel", &ObstaclesGenerator::generatedForLevel)
      .Field("_translateSmallY", &ObstaclesGenerator::_translateSmallY)
      .Field("_spacing", &ObstaclesGenerator::_spacing)
      .Field("_spacingFactor", &ObstaclesGenerator::_spacingFactor)
      .Field("_delayTime", &ObstaclesGenerator::_delayTime)
      .Field("_backAlgo", &ObstaclesGenerator::_backAlgo)
      .Field("_usePavement", &ObstaclesGenerator::_usePavement)
      .Field("_pavementMin", &ObstaclesGenerator::_pavementMin)
      .Field("_pavementMax", &ObstaclesGenerator::_pavementMax)
      .Field("generatedCount", &ObstaclesGenerator::generatedCount)
      .Method("Init", &ObstaclesGenerator::Init)
      .Method("Generate", &ObstaclesGenerator::Generate);
}

void ObstaclesGenerator::Awake() { gameObject().KeepOnLoad(); }

void ObstaclesGenerator::Start() { Init(); }

bool ObstaclesGenerator::LostObjects() const {
  int standing = 0;
  // Children whose destruction is already requested may still be listed, so they are not counted
  // as standing. With generatedCount 60 and 58 left standing the row counts as thinned; a row that
  // placed nothing never does.
  for (const engine::Transform* child : transform().children())
    if (!child->gameObject().destroyRequested()) ++standing;
  return standing < generatedCount;
}

void ObstaclesGenerator::Init() {
  const int level = GameModel::GetLevel();
  // A kept row that roads or destroyed obstacles thinned in an earlier scene scatters again, so a
  // replayed level does not lose more scenery with every replay.
  const bool thinned = LostObjects() && !IsInvoking("Generate");
  // A new level schedules a scattering even if one is already pending; that does not double the
  // row, because Generate clears it first.
  if (level == generatedForLevel && !thinned) return;
  Invoke("Generate", _delayTime);
  // Stamped at the request, not when Generate runs, so another Init during the delay does not
  // schedule a second scattering for the same level.
  generatedForLevel = level;
}

void ObstaclesGenerator::Generate() {
  for (engine::Transform* child : transform().children()) world().Destroy(&child->gameObject());
  // Reset before the early returns, so a row left empty does not look thinned and get scheduled
  // again by each Init.
  generatedCount = 0;
  if (_obstaclesTemplates.empty()) {
    engine::Debug::LogError("ObstaclesGenerator on '" + name() + "': no obstacle templates; row left empty");
    return;
  }
  // A row's count comes from data; a wild one must not stall the scene for good.
  if (Count > kMaxCount)
    engine::Debug::LogWarning("ObstaclesGenerator on '" + name() + "': Count " + std::to_string(Count) + " cut to " +
                              std::to_string(kMaxCount));
  const int count = std::min(Count, kMaxCount);
  for (int i = 0; i < count; ++i)
    if (!Place(i, true)) return;
  if (!_backAlgo) return;
  for (int i = 0; i < 10; ++i)
    if (!Place(i, false)) return;
}

bool ObstaclesGenerator::Place(int i, bool front) {
  engine::RandomStream& random = world().random();
  const engine::Vector3 p = transform().position();
  // The order of the draws decides the layout, and the optional ones are taken only when their
  // flag is set, so switching a flag or moving a draw changes what later draws yield.
  const size_t k = static_cast<size_t>(random.Index(static_cast<int>(_obstaclesTemplates.size())));
  const float r1 = random.Value();
  const float r2 = random.Value();
  const float r3 = _translateRandomY ? random.Value() : 0.f;
  const float r4 = _translateSmallY ? random.Value() : 0.f;
  const float fi = static_cast<float>(i);

  // Both the step and its random part grow with the index. With the default spacing and r1 = 0.5,
  // front object 3 stands 12 + 15 = 27 ahead of the row's origin, and back object 3 stands 15 + 12
  // + 5 = 32 behind it.
  const float x = front ? p.x + _spacing * fi + r1 * fi * _spacingFactor : p.x - (10 * r1 * fi + 4 * fi + 5);
  const float z = p.z + r2 * static_cast<float>(ZDistMax);
  // The height adjustments run in order: sink and lift are relative to the row, but the pavement
  // case then replaces the result with an absolute height.
  float y = p.y;
  if (_translateRandomY) y -= 2 * r3 + 2;
  if (_translateSmallY) y += (front ? 0.1f : 0.01f) * r4;
  // The band is tested at the row's own z, so it gives one answer for the whole row.
  if (front && _usePavement && !(p.z > _pavementMin && p.z < _pavementMax)) y = 0.25f;

  std::shared_ptr<const engine::Template> t = _obstaclesTemplates[k].Get();
  if (!t) {
    engine::Debug::LogError("ObstaclesGenerator on '" + name() + "': obstacle template " + std::to_string(k) + " '" +
                            _obstaclesTemplates[k].path() + "' is missing; generation stopped");
    // Objects placed before the failure stay and remain counted.
    return false;
  }
  engine::GameObject* o = engine::Instantiate(*t, engine::Vector3(x, y, z), engine::math::Identity());
  if (!o) return false;
  if (_random90Degree && random.Value() > 0.5f) o->transform().Rotate(engine::math::Up, 90);
  o->transform().SetParent(&transform(), true);
  ++generatedCount;
  return true;
}

}  // namespace game
