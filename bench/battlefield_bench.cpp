// Build time of the navigation mesh of a generated battlefield: the battle scene's ground with the
// largest scenery set (hills and buildings, five rows) scattered and the road chain laid through
// it, as the battle builds it once the scenery has settled. The frame cost of a level-25 battle on
// that set is BM_ArmyBattle/25 in battle_bench (its seed draws the same set; it names it).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/RunScene.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/presentation/CreateRoads.h"

namespace {

using engine::Vector3;

void BM_GeneratedBattlefieldNavMeshBuild(benchmark::State& state) {
  varndel::RegisterEverything();
  engine::LogCapture quiet;
  auto previous = engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(":memory:"));
  {
    engine::World world(3);
    // The battle scene's ground and road builder.
    engine::GameObject* ground = world.CreateObject("Ground");
    ground->transform().SetPosition({250, 3, 160});
    ground->AddComponent<engine::NavMeshSurface>()->size = {1100, 0, 820};
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    floor->size = {1100, 1, 820};
    floor->center = {0, -0.5f, 0};
    engine::GameObject* roads = world.CreateObject("Roads");
    roads->transform().SetPosition({-280, 3, 125});
    roads->transform().SetEulerAngles({0, 90, 0});
    roads->AddComponent<game::CreateRoads>();
    auto set = engine::Resources::Load<engine::Template>("Game/ObstaclesGeneratorHillsBuildings");
    if (!set) {
      state.SkipWithError("no scenery set 'Game/ObstaclesGeneratorHillsBuildings'");
      engine::Prefs::SetStore(std::move(previous));
      return;
    }
    engine::Instantiate(*set, Vector3(0), engine::math::Identity());
    world.RunFor(1);  // rows scatter, roads clear what they lie on, and the mesh is built
    auto& nav = world.Module<engine::NavMesh>();
    for (auto _ : state) benchmark::DoNotOptimize(nav.Build());
    int carving = 0;
    for (auto* o : world.FindObjectsOfType<engine::NavMeshObstacle>()) carving += o->carving;
    state.counters["obstacles"] = carving;
    state.counters["polygons"] = nav.polygonCount();
  }
  engine::Prefs::SetStore(std::move(previous));
}
BENCHMARK(BM_GeneratedBattlefieldNavMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
