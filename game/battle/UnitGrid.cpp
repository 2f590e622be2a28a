// The unit grid: building a list's cells, following the units' moves, and the two searches.
#include "game/battle/UnitGrid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/core/Transform.h"

namespace game {

namespace {

// Where an entry stands, besides a cell index.
constexpr int kLoose = -1;    // outside the cells or not at a finite place: every search looks at it
constexpr int kGone = -2;     // its object was gone when the grid was built: no search looks at it
constexpr int kForeign = -3;  // of another world, whose moves this grid does not hear: always looked at

// The cell edge aims at this many units a cell, within these bounds (world units).
constexpr double kUnitsPerCell = 2;
constexpr double kMinCell = 4;
constexpr double kMaxCell = 64;
constexpr double kMaxCellsPerAxis = 512;
// Empty cells around the units when built, so that a unit walking out of the crowd stays in a cell.
constexpr int kMarginCells = 2;

// A cell is looked at when its nearest point may lie within the search distance plus this slack:
// an entry's distance is a float, and may fall a rounding below the exact distance to its cell.
double Reach(double d) { return d + 1e-3 + d * 1e-5; }

uint64_t Key(const engine::Object& o) { return (uint64_t{o.handleIndex()} << 32) | o.handleGeneration(); }

bool Finite(const engine::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.z); }

// Hands `consider` the entries no cell holds. From a place that is not finite no cell is nearer than
// another, so every entry is handed over and the search is done (true).
bool ConsiderOffTheCells(const auto& grid, const engine::Vector3& from, const auto& consider) {
  if (!Finite(from)) {
    for (size_t e = 0; e < grid.entries.size(); ++e) consider(static_cast<int>(e));
    return true;
  }
  for (int e : grid.loose) consider(e);
  return false;
}

}  // namespace

struct UnitGrid::ListGrid {
  struct Entry {
    engine::Ref<engine::GameObject> ref;
    int cell = kGone;
    int nextSame = -1;  // the next entry of the same unit, when a list holds it twice
    engine::Vector3 at{};  // where it stands, as of the last move heard: what its transform gives now
  };

  // Where an entry's unit stands now. Every move of a unit or of a parent above it is heard before
  // a search, so the place kept is the transform's own answer; a unit of another world is asked.
  static engine::Vector3 Place(const Entry& en, engine::GameObject& go) {
    return en.cell == kForeign ? go.transform().position() : en.at;
  }

  const UnitObjectList* list = nullptr;
  UnitObjectList mirror;                          // the list as built: any edit since shows as a difference
  std::vector<Entry> entries;                     // in list order; an entry's index is its place in the list
  std::unordered_map<uint64_t, int> byTransform;  // a unit's transform -> its first entry
  std::vector<uint64_t> ancestors;                // sorted: the units' parents, whose moves move the units
  std::vector<std::vector<int>> cells;
  std::vector<int> loose;
  double x0 = 0, z0 = 0, cell = 0;
  int nx = 0, nz = 0;
  bool stale = true;

  bool Matches(const UnitObjectList& l) const {
    // Handles are plain slot and generation pairs: equal bytes are equal handles.
    static_assert(std::is_trivially_copyable_v<engine::Ref<engine::GameObject>> &&
                  sizeof(engine::Ref<engine::GameObject>) == 2 * sizeof(uint32_t));
    return !stale && mirror.size() == l.size() &&
           (l.empty() || std::memcmp(mirror.data(), l.data(), l.size() * sizeof(l[0])) == 0);
  }

  int CellOf(const engine::Vector3& p) const {
    if (nx == 0) return kLoose;
    const double i = std::floor((double{p.x} - x0) / cell);
    const double j = std::floor((double{p.z} - z0) / cell);
    if (!(i >= 0 && i < nx && j >= 0 && j < nz)) return kLoose;
    return static_cast<int>(j) * nx + static_cast<int>(i);
  }

  // How near (x, z) comes to cell (i, j), across the ground.
  double Gap(int i, int j, double x, double z) const {
    const double cx = x0 + i * cell, cz = z0 + j * cell;
    const double dx = std::max({cx - x, x - (cx + cell), 0.0});
    const double dz = std::max({cz - z, z - (cz + cell), 0.0});
    return std::hypot(dx, dz);
  }

  void WatchAncestors(engine::World& world, engine::Transform& t) {
    for (engine::Transform* p = t.parent(); p; p = p->parent()) {
      const uint64_t k = Key(*p);
      auto at = std::lower_bound(ancestors.begin(), ancestors.end(), k);
      if (at != ancestors.end() && *at == k) continue;
      ancestors.insert(at, k);
      world.WatchMoves(*p);
    }
  }

  void Build(engine::World& world, const UnitObjectList& l) {
    list = &l;
    mirror = l;
    entries.assign(l.size(), {});
    byTransform.clear();
    ancestors.clear();
    loose.clear();
    for (auto& c : cells) c.clear();
    std::vector<engine::Vector3> at(l.size());
    double minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
    int placed = 0;
    for (size_t e = 0; e < l.size(); ++e) {
      Entry& en = entries[e];
      en.ref = l[e];
      engine::GameObject* go = l[e].Get();
      if (!go) continue;
      const int index = static_cast<int>(e);
      if (&go->world() != &world) {
        en.cell = kForeign;
        loose.push_back(index);
        continue;
      }
      engine::Transform& t = go->transform();
      auto [slot, fresh] = byTransform.try_emplace(Key(t), index);
      if (!fresh) {
        en.nextSame = slot->second;
        slot->second = index;
      }
      world.WatchMoves(t);
      WatchAncestors(world, t);
      at[e] = en.at = t.position();
      en.cell = kLoose;
      if (!Finite(at[e])) continue;
      minX = std::min(minX, double{at[e].x});
      maxX = std::max(maxX, double{at[e].x});
      minZ = std::min(minZ, double{at[e].z});
      maxZ = std::max(maxZ, double{at[e].z});
      ++placed;
    }
    nx = nz = 0;
    if (placed > 0) {
      const double w = maxX - minX, h = maxZ - minZ;
      const double wanted = std::max(1.0, placed / kUnitsPerCell);
      cell = std::clamp(std::sqrt(std::max(w * h, 1.0) / wanted), kMinCell, kMaxCell);
      while (std::max(w, h) / cell + 1 + 2 * kMarginCells > kMaxCellsPerAxis) cell *= 2;
      x0 = minX - kMarginCells * cell;
      z0 = minZ - kMarginCells * cell;
      nx = static_cast<int>(std::floor(w / cell)) + 1 + 2 * kMarginCells;
      nz = static_cast<int>(std::floor(h / cell)) + 1 + 2 * kMarginCells;
      cells.resize(static_cast<size_t>(nx) * static_cast<size_t>(nz));
    }
    for (size_t e = 0; e < l.size(); ++e) {
      Entry& en = entries[e];
      if (en.cell != kLoose) continue;
      en.cell = CellOf(at[e]);
      if (en.cell >= 0) cells[static_cast<size_t>(en.cell)].push_back(static_cast<int>(e));
      else loose.push_back(static_cast<int>(e));
    }
    stale = false;
  }

  void Unplace(int e, int from) {
    std::vector<int>& v = from >= 0 ? cells[static_cast<size_t>(from)] : loose;
    auto it = std::find(v.begin(), v.end(), e);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
  }

  void Moved(engine::World& world, engine::Transform& t) {
    if (stale) return;
    const uint64_t k = Key(t);
    if (std::binary_search(ancestors.begin(), ancestors.end(), k)) {
      // A parent moved its units along: where each now stands is found by building afresh.
      stale = true;
      return;
    }
    auto found = byTransform.find(k);
    if (found == byTransform.end()) return;
    const engine::Vector3 p = t.position();
    for (int e = found->second; e >= 0; e = entries[static_cast<size_t>(e)].nextSame) {
      Entry& en = entries[static_cast<size_t>(e)];
      en.at = p;
      const int c = CellOf(p);
      if (c == en.cell) continue;
      Unplace(e, en.cell);
      en.cell = c;
      if (c >= 0) cells[static_cast<size_t>(c)].push_back(e);
      else loose.push_back(e);
    }
    // A new parent moves it from now on.
    WatchAncestors(world, t);
    // Every search looks at every unit out of the cells, and searches come by the army's
    // hundred in a decision frame: past a few, a fresh build (one pass over the list) fits the
    // cells around them again.
    if (loose.size() > 8 + entries.size() / 128) stale = true;
  }
};

UnitGrid::UnitGrid(engine::World& world) : world_(world) {}
UnitGrid::~UnitGrid() = default;

UnitGrid& UnitGrid::Of(engine::World& world) { return world.Module<UnitGrid>(); }

void UnitGrid::TakeMoves() {
  if (!world_.AnyWatchedMoved()) return;
  world_.TakeWatchedMoves(moves_);
  for (const auto& ref : moves_) {
    engine::Transform* t = ref.Get();
    if (!t) continue;
    for (auto& g : lists_) g->Moved(world_, *t);
  }
}

UnitGrid::ListGrid& UnitGrid::Ready(const UnitObjectList& list) {
  TakeMoves();
  ListGrid* g = nullptr;
  for (auto& candidate : lists_)
    if (candidate->list == &list) g = candidate.get();
  if (!g) {
    lists_.push_back(std::make_unique<ListGrid>());
    g = lists_.back().get();
  }
  if (!g->Matches(list)) g->Build(world_, list);
  return *g;
}

UnitGrid::Hit UnitGrid::FirstWithinElseNearest(const UnitObjectList& list, const engine::Vector3& from, float radius) {
  const Hit nearest = Nearest(list, from);
  return nearest.object && nearest.distance <= radius ? FirstWithin(list, from, radius, true) : nearest;
}

float UnitGrid::CellSize(const UnitObjectList& list) const {
  for (const auto& g : lists_)
    if (g->list == &list) return static_cast<float>(g->cell);
  return 0;
}

UnitGrid::Hit UnitGrid::FirstWithin(const UnitObjectList& list, const engine::Vector3& from, float radius,
                                    bool inclusive, const engine::GameObject* skip) {
  ListGrid& g = Ready(list);
  Hit hit;
  int best = INT_MAX;
  auto consider = [&](int e) {
    if (e >= best) return;
    const ListGrid::Entry& en = g.entries[static_cast<size_t>(e)];
    engine::GameObject* go = en.ref.Get();
    if (!go || go == skip) return;
    const float d = engine::math::Distance(from, ListGrid::Place(en, *go));
    if (inclusive ? d <= radius : d < radius) {
      best = e;
      hit = {go, d};
    }
  };
  if (ConsiderOffTheCells(g, from, consider)) return hit;
  if (g.nx == 0 || !(radius >= 0)) return hit;
  const double x = from.x, z = from.z, reach = Reach(radius);
  const double lastX = g.nx - 1, lastZ = g.nz - 1;
  const int i0 = static_cast<int>(std::clamp(std::floor((x - reach - g.x0) / g.cell), 0.0, lastX));
  const int i1 = static_cast<int>(std::clamp(std::floor((x + reach - g.x0) / g.cell), 0.0, lastX));
  const int j0 = static_cast<int>(std::clamp(std::floor((z - reach - g.z0) / g.cell), 0.0, lastZ));
  const int j1 = static_cast<int>(std::clamp(std::floor((z + reach - g.z0) / g.cell), 0.0, lastZ));
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      if (g.Gap(i, j, x, z) > reach) continue;
      for (int e : g.cells[static_cast<size_t>(j * g.nx + i)]) consider(e);
    }
  return hit;
}

UnitGrid::Hit UnitGrid::Nearest(const UnitObjectList& list, const engine::Vector3& from, float above, float below) {
  ListGrid& g = Ready(list);
  Hit hit;
  int best = INT_MAX;
  auto consider = [&](int e) {
    const ListGrid::Entry& en = g.entries[static_cast<size_t>(e)];
    engine::GameObject* go = en.ref.Get();
    if (!go) return;
    const float d = engine::math::Distance(from, ListGrid::Place(en, *go));
    if (!(d > above && d < below)) return;
    if (d < hit.distance || (d == hit.distance && e < best)) {
      best = e;
      hit = {go, d};
    }
  };
  if (ConsiderOffTheCells(g, from, consider)) return hit;
  if (g.nx == 0) return hit;
  const double x = from.x, z = from.z;
  // Squared distances across the ground from the search point to each column and row of cells.
  std::vector<double>& gx = columnGaps_;
  std::vector<double>& gz = rowGaps_;
  gx.resize(static_cast<size_t>(g.nx));
  gz.resize(static_cast<size_t>(g.nz));
  for (int i = 0; i < g.nx; ++i) {
    const double lo = g.x0 + i * g.cell;
    const double d = std::max({lo - x, x - (lo + g.cell), 0.0});
    gx[static_cast<size_t>(i)] = d * d;
  }
  for (int j = 0; j < g.nz; ++j) {
    const double lo = g.z0 + j * g.cell;
    const double d = std::max({lo - z, z - (lo + g.cell), 0.0});
    gz[static_cast<size_t>(j)] = d * d;
  }
  auto limit = [&] {
    const double l = Reach(std::min(double{hit.distance}, double{below}));
    return l * l;
  };
  auto cellAt = [&](int i, int j) -> const std::vector<int>& { return g.cells[static_cast<size_t>(j * g.nx + i)]; };
  // Rings of cells around the search point's cell, nearest first. Along a ring's side the cells
  // only grow farther away from the middle out, so each side stops at the first too far.
  const int ci = static_cast<int>(std::clamp(std::floor((x - g.x0) / g.cell), 0.0, g.nx - 1.0));
  const int cj = static_cast<int>(std::clamp(std::floor((z - g.z0) / g.cell), 0.0, g.nz - 1.0));
  auto row = [&](int j, int r) {
    if (j < 0 || j >= g.nz || gz[static_cast<size_t>(j)] > limit()) return;
    const double dz = gz[static_cast<size_t>(j)];
    for (int i = ci; i >= std::max(ci - r, 0) && gx[static_cast<size_t>(i)] + dz <= limit(); --i)
      for (int e : cellAt(i, j)) consider(e);
    for (int i = ci + 1; i <= std::min(ci + r, g.nx - 1) && gx[static_cast<size_t>(i)] + dz <= limit(); ++i)
      for (int e : cellAt(i, j)) consider(e);
  };
  auto column = [&](int i, int r) {
    if (i < 0 || i >= g.nx || gx[static_cast<size_t>(i)] > limit()) return;
    const double dx = gx[static_cast<size_t>(i)];
    for (int j = cj; j >= std::max(cj - r + 1, 0) && gz[static_cast<size_t>(j)] + dx <= limit(); --j)
      for (int e : cellAt(i, j)) consider(e);
    for (int j = cj + 1; j <= std::min(cj + r - 1, g.nz - 1) && gz[static_cast<size_t>(j)] + dx <= limit(); ++j)
      for (int e : cellAt(i, j)) consider(e);
  };
  constexpr double kNone = INFINITY;
  for (int r = 0;; ++r) {
    if (r == 0) {
      if (gx[static_cast<size_t>(ci)] + gz[static_cast<size_t>(cj)] <= limit())
        for (int e : cellAt(ci, cj)) consider(e);
      continue;
    }
    // The nearest a cell of this ring (and so of every later ring) can be.
    double ringX = kNone, ringZ = kNone;
    if (ci - r >= 0) ringX = gx[static_cast<size_t>(ci - r)];
    if (ci + r < g.nx) ringX = std::min(ringX, gx[static_cast<size_t>(ci + r)]);
    if (cj - r >= 0) ringZ = gz[static_cast<size_t>(cj - r)];
    if (cj + r < g.nz) ringZ = std::min(ringZ, gz[static_cast<size_t>(cj + r)]);
    if (ringX == kNone && ringZ == kNone) break;
    if (std::min(ringX + gz[static_cast<size_t>(cj)], gx[static_cast<size_t>(ci)] + ringZ) > limit()) break;
    row(cj - r, r);
    row(cj + r, r);
    column(ci - r, r);
    column(ci + r, r);
  }
  return hit;
}

}  // namespace game
