// Cost of one physics step for an army battle: kinematic capsule units, as navigation agents
// carry, walking into each other over a 600 x 400 m battlefield with a ground box.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

struct Battle {
  World world{7};
  std::vector<Transform*> units;
  std::vector<float> heading;  // +1 or -1 along X

  Battle(int count, bool bodies) {
    RegisterEngineTypes();
    auto* ground = world.CreateObject("Ground")->AddComponent<BoxCollider>();
    ground->size = Vector3(600, 1, 400);
    ground->transform().SetPosition(Vector3(0, -0.5f, 0));
    // Two armies in ranks 1.5 m apart, facing each other 20 m across the centre line.
    const int perSide = count / 2;
    const int ranks = 10;
    for (int i = 0; i < count; ++i) {
      const bool left = i < perSide;
      const int k = left ? i : i - perSide;
      const float x = (left ? -1.f : 1.f) * (10 + 1.5f * static_cast<float>(k % ranks));
      const float z = 1.5f * static_cast<float>(k / ranks) - 0.75f * static_cast<float>(perSide / ranks);
      GameObject* go = world.CreateObject("Unit");
      go->transform().SetPosition(Vector3(x, 0, z));
      auto* capsule = go->AddComponent<CapsuleCollider>();
      capsule->center = Vector3(0, 1, 0);
      capsule->radius = 0.4f;
      capsule->height = 1.8f;
      if (bodies) go->AddComponent<Rigidbody>()->isKinematic = true;
      units.push_back(&go->transform());
      heading.push_back(left ? 1.f : -1.f);
    }
  }

  // What the navigation agents do between steps: walk 3 m/s, turn at the field's edge.
  void March(float dt) {
    for (size_t i = 0; i < units.size(); ++i) {
      Vector3 p = units[i]->position();
      p.x += heading[i] * 3.f * dt;
      if (p.x > 280 || p.x < -280) heading[i] = -heading[i];
      units[i]->SetPosition(p);
    }
  }
};

void Run(benchmark::State& state, bool bodies) {
  Battle battle(static_cast<int>(state.range(0)), bodies);
  PhysicsWorld& physics = battle.world.Module<PhysicsWorld>();
  const float dt = battle.world.clock().fixedDeltaTime;
  physics.FixedStep(dt);
  for (auto _ : state) {
    state.PauseTiming();
    battle.March(dt);
    state.ResumeTiming();
    physics.FixedStep(dt);
  }
  state.counters["units"] = static_cast<double>(state.range(0));
}

void BM_PhysicsStep(benchmark::State& state) { Run(state, true); }
// The same units as plain colliders moved by their transforms, with no rigid body.
void BM_PhysicsStepBodyless(benchmark::State& state) { Run(state, false); }

// A query between steps: it first brings the scene up to the moved transforms.
void BM_RaycastAfterMarch(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), true);
  PhysicsWorld& physics = battle.world.Module<PhysicsWorld>();
  const float dt = battle.world.clock().fixedDeltaTime;
  physics.FixedStep(dt);
  physics.autoSyncTransforms = state.range(1) != 0;
  RaycastHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics::Raycast(Ray{Vector3(0, 50, -30), math::Normalized(Vector3(0.1f, -1, 0.5f))}, hit));
  }
}

}  // namespace

// Time per iteration is the time of one fixed step.
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastAfterMarch)->ArgsProduct({{100, 1600}, {1, 0}})->ArgNames({"", "autoSync"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepBodyless)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
