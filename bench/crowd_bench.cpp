// Frame cost of the navigation crowd (two armies walking at each other on an open 600 x 400
// battlefield) and the build time of a battlefield's mesh with about fifty obstacles.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

using engine::Vector3;

void Battlefield(engine::World& world) {
  auto* ground = world.CreateObject("Battlefield")->AddComponent<engine::NavMeshSurface>();
  ground->size = {600, 0, 400};
}

void Obstacles(engine::World& world, int count) {
  for (int i = 0; i < count; ++i) {
    auto* go = world.CreateObject("Rock");
    go->transform().SetPosition({-250.f + 50.f * (i % 10), 0, -160.f + 80.f * float(i / 10)});
    go->transform().SetEulerAngles({0, 17.f * i, 0});
    go->SetActive(false);
    auto* o = go->AddComponent<engine::NavMeshObstacle>();
    o->size = {6, 3, 4 + (i % 3) * 4.f};
    o->center = {0, 1.5f, 0};
    go->SetActive(true);
  }
}

// Two armies of `agents` / 2, in ranks of up to 100, facing each other 200 units apart; every
// ten seconds they turn round, so that they keep walking into each other.
void BM_CrowdFrame(benchmark::State& state) {
  engine::RegisterEngineTypes();
  engine::LogCapture quiet;
  engine::World world(1);
  Battlefield(world);
  world.Module<engine::NavMesh>().Build();
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::NavMeshAgent*> agents;
  std::vector<Vector3> homes;
  for (int i = 0; i < n; ++i) {
    const int side = i % 2, k = i / 2;
    const float x = (side ? 100.f : -100.f) + (side ? 2.f : -2.f) * float(k / 100);
    const Vector3 at{x, 0, -173.25f + 3.5f * float(k % 100)};
    auto* go = world.CreateObject("Soldier");
    go->transform().SetPosition(at);
    agents.push_back(go->AddComponent<engine::NavMeshAgent>());
    homes.push_back(at);
  }
  auto march = [&](bool out) {
    for (size_t i = 0; i < agents.size(); ++i)
      agents[i]->SetDestination(out ? Vector3(-homes[i].x, 0, homes[i].z) : homes[i]);
  };
  march(true);
  int frame = 0;
  bool out = true;
  for (auto _ : state) {
    world.Step(1.f / 60.f);
    if (++frame % 600 == 0) march(out = !out);
  }
  state.counters["agents"] = double(world.Module<engine::NavMesh>().crowdAgentCount());
  state.SetLabel("time per frame");
}
BENCHMARK(BM_CrowdFrame)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

void BM_NavMeshBuild(benchmark::State& state) {
  engine::RegisterEngineTypes();
  engine::LogCapture quiet;
  engine::World world(1);
  Battlefield(world);
  Obstacles(world, static_cast<int>(state.range(0)));
  auto& nav = world.Module<engine::NavMesh>();
  for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
  state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK(BM_NavMeshBuild)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
