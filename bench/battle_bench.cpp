// Frame cost of whole army battles: the battle report's run at levels 5, 15 and 25, with the units
// per side, milliseconds per battle frame (from play on), the setup before play (scene load, colour
// selection, placing) in milliseconds apart from it, simulated seconds per wall second and the
// navigation meshes built as counters, and the kind of battlefield the scene generated as the label.
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

#include "app/BattleReport.h"

namespace {

void BM_ArmyBattle(benchmark::State& state) {
  varndel::BattleOptions options;
  options.level = static_cast<int>(state.range(0));
  options.seed = 3;
  options.timeLimit = 120;
  varndel::BattleResult result;
  double battleWall = 0, setupWall = 0;
  int64_t frames = 0, runs = 0;
  int players = 0, enemies = 0;
  for (auto _ : state) {
    std::ostringstream err;
    varndel::RunBattle(options, result, nullptr, err);
    battleWall += result.battleWallSeconds;
    setupWall += result.setupWallSeconds;
    frames += result.battleFrames;
    ++runs;
    players = 0;
    for (const auto& [kind, n] : result.placed) players += n;
    enemies = result.kills;
    for (const auto& [kind, n] : result.enemyLeft) enemies += n;
  }
  state.counters["player_units"] = players;
  state.counters["enemy_units"] = enemies;
  state.counters["ms_per_frame"] = frames > 0 ? 1000.0 * battleWall / static_cast<double>(frames) : 0;
  state.counters["battle_frames"] = static_cast<double>(frames);
  state.counters["setup_ms"] = runs > 0 ? 1000.0 * setupWall / static_cast<double>(runs) : 0;
  state.counters["sim_s_per_wall_s"] = result.simulatedPerWallSecond;
  state.counters["nav_builds"] = result.navMeshBuilds;
  state.SetLabel(result.background);  // the generated battlefield; seed 3 draws the largest set at 25
}

}  // namespace

BENCHMARK(BM_ArmyBattle)->Arg(5)->Arg(15)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
