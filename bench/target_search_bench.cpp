// Frame cost of the target searches alone, the unit grid against a walk over the opposing list:
// two armies of N a side on a 1,100 x 820 field walk at each other; every frame each unit takes a
// step and the units whose 0.444 s decision falls in that frame (one in 27 at 60 frames a second)
// look for their nearest opponent. Counters: microseconds per frame, and searches per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/UnitGrid.h"

namespace {

using engine::Vector3;

constexpr int kDecisionFrames = 27;

engine::GameObject* Find(const game::UnitObjectList& list, const Vector3& from) {
  engine::GameObject* best = nullptr;
  float shortest = game::UnitGrid::kInfinity;
  for (const auto& entry : list) {
    engine::GameObject* go = entry.Get();
    if (!go) continue;
    const float d = engine::math::Distance(from, go->transform().position());
    if (d < shortest) {
      shortest = d;
      best = go;
    }
  }
  return best;
}

void BM_TargetSearch(benchmark::State& state) {
  const int perSide = static_cast<int>(state.range(0));
  const bool grid = state.range(1) != 0;
  engine::World world(1);
  engine::World::CurrentScope scope(world);
  engine::Transform& root = world.CreateObject("Units")->transform();
  game::UnitObjectList sides[2];
  std::vector<engine::Transform*> units;
  // Blocks of 40 a row, 3 apart, 300 apart at the start.
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < perSide; ++i) {
      engine::GameObject* go = world.CreateObject("Unit", &root);
      const float x = (side == 0 ? -150.f : 150.f) + (side == 0 ? -3.f : 3.f) * static_cast<float>(i / 40);
      go->transform().SetPosition({x, 0, -60.f + 3.f * static_cast<float>(i % 40)});
      sides[side].emplace_back(go);
      units.push_back(&go->transform());
    }
  game::UnitGrid& index = game::UnitGrid::Of(world);
  int64_t frame = 0, frames = 0, searches = 0;
  double seconds = 0;
  size_t found = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (size_t u = 0; u < units.size(); ++u) {
      const bool left = u < static_cast<size_t>(perSide);
      Vector3 p = units[u]->position();
      // Each walks towards the other side until the armies meet, then mills about.
      p.x += std::abs(p.x) > 5 ? (left ? 0.05f : -0.05f) : (frame % 2 ? 0.05f : -0.05f);
      units[u]->SetPosition(p);
    }
    for (size_t u = static_cast<size_t>(frame % kDecisionFrames); u < units.size(); u += kDecisionFrames) {
      const game::UnitObjectList& opponents = sides[u < static_cast<size_t>(perSide) ? 1 : 0];
      const Vector3 from = units[u]->position();
      engine::GameObject* target = grid ? index.Nearest(opponents, from).object : Find(opponents, from);
      found += target != nullptr;
      ++searches;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frame;
    ++frames;
  }
  benchmark::DoNotOptimize(found);
  state.counters["us_per_frame"] = 1e6 * seconds / static_cast<double>(frames);
  state.counters["searches_per_frame"] = static_cast<double>(searches) / static_cast<double>(frames);
  state.SetLabel(grid ? "grid" : "walk");
}

BENCHMARK(BM_TargetSearch)
    ->ArgsProduct({{50, 200, 800, 1600, 3200}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
