// Battles at scale against the raw libraries: for 100, 400, 1,600 and 3,200 units (half a side),
// the game's whole battle frame with armies placed straight onto the battlefield (decisions,
// target searches, shots, damage, deaths, the UI and everything else a frame runs), beside a
// floor written against Detour and Bullet directly on the same field: a crowd of as many agents
// and as many kinematic capsules, synced every frame, stepped at the game's fixed rate, with a
// line-of-sight ray per unit (and a shot ray per ranged unit) and a new move target at every
// decision. Rounds interleave the sizes and the two sides, so a change of load hits both alike.
//
//   scale_bench [--rounds N] [--sizes 100,400,...] [--seconds S] [--seed N] [--level L]
//
// Per size it prints the game's mean, median, p95 and largest frame, the floor's mean and p95 frame, the
// game's mean over the floor's and its p95 over the floor's mean, and the heap the battle takes
// per unit (peak bytes in use during the battle less those before placing, over the units).
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletDynamicsCommon.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DirectBattle.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/units/SoldierCore.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vector3;

// The frame the game runs at and the battle's speed over it (the game's own numbers).
constexpr float kFrameSeconds = 1.f / 60.f;
constexpr float kBattleSpeed = 1.5f;
constexpr float kFixedStep = 0.02f;
constexpr float kDecisionInterval = game::SoldierCore::ActionInterval;

struct Settings {
  int rounds = 5;
  std::vector<int> sizes{100, 400, 1600, 3200};
  double seconds = 30;  // battle seconds a round plays at most
  uint64_t seed = 3;
  int level = 5;
};

double HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

std::string Load() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  return a + " " + b + " " + c;
}

// ---- the game --------------------------------------------------------------------------------

struct GameRound {
  std::vector<double> frameMs;
  double heapPerUnit = 0;  // bytes
  int units = 0, deaths = 0;
  double battleSeconds = 0;
  std::vector<Vector3> player, enemy;  // where the units stood at play
  engine::NavMeshInput field;
  engine::NavMeshBuildSettings fieldSettings;
};

// The walkable surfaces and carved obstacles the game's mesh is built from, read as it reads them.
engine::NavMeshInput FieldOf(engine::World& world) {
  engine::NavMeshInput input;
  for (auto* s : world.FindObjectsOfType<engine::NavMeshSurface>())
    if (s->isActiveAndEnabled()) input.surfaces.push_back(s->WorldQuad());
  for (auto* o : world.FindObjectsOfType<engine::NavMeshObstacle>())
    if (o->isActiveAndEnabled() && o->carving) o->AppendTo(input);
  return input;
}

bool PlayGame(const Settings& s, int units, GameRound& out) {
  varndel::DirectBattleOptions options;
  options.perSide = units / 2;
  options.seed = s.seed;
  options.level = s.level;
  varndel::DirectBattle battle(options);
  std::ostringstream err;
  if (battle.Enter(err) != 0) {
    std::cerr << err.str();
    return false;
  }
  out.field = FieldOf(battle.world());
  out.fieldSettings = battle.world().Module<engine::NavMesh>().settings;
  const double before = HeapInUse();
  if (battle.Play(err) != 0) {
    std::cerr << err.str();
    return false;
  }
  out.units = battle.placed(false) + battle.placed(true);
  out.player = battle.spawns(false);
  out.enemy = battle.spawns(true);
  double peak = HeapInUse();
  int64_t frame = 0;
  while (!battle.decided() && battle.battleTime() < s.seconds) {
    const auto t0 = Clock::now();
    battle.Frame();
    out.frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (++frame % 30 == 0) peak = std::max(peak, HeapInUse());
  }
  peak = std::max(peak, HeapInUse());
  out.heapPerUnit = (peak - before) / std::max(1, out.units);
  out.deaths = out.units - battle.alive(false) - battle.alive(true);
  out.battleSeconds = battle.battleTime();
  for (const std::string& p : battle.problems()) std::cerr << "  game: " << p << '\n';
  return true;
}

// ---- the floor -------------------------------------------------------------------------------

struct FloorRound {
  std::vector<double> frameMs;
  double heapPerUnit = 0;
};

// The field's mesh, built once per field (the same seed and level give the same field).
struct FloorField {
  engine::DetourMeshPtr mesh;
  Vector3 lo{0}, hi{0};  // the walkable surfaces' extent
  std::vector<std::pair<Vector3, Vector3>> boxes;  // obstacles' bounds, min and max
};

std::unique_ptr<FloorField> BuildField(const GameRound& g) {
  auto f = std::make_unique<FloorField>();
  engine::NavMeshBuildResult built = engine::BuildNavMesh(g.field, g.fieldSettings);
  if (!built.mesh) {
    std::cerr << "floor: the field's mesh did not build: " << built.error << '\n';
    return nullptr;
  }
  f->mesh = std::move(built.mesh);
  f->lo = Vector3(1e30f);
  f->hi = Vector3(-1e30f);
  for (const auto& q : g.field.surfaces)
    for (const Vector3& c : q.corners) {
      f->lo = glm::min(f->lo, c);
      f->hi = glm::max(f->hi, c);
    }
  for (const auto& p : g.field.prisms) {
    Vector3 lo(1e30f, p.minY, 1e30f), hi(-1e30f, p.maxY, -1e30f);
    for (const auto& v : p.footprint) {
      lo.x = std::min(lo.x, v.x), lo.z = std::min(lo.z, v.y);
      hi.x = std::max(hi.x, v.x), hi.z = std::max(hi.z, v.y);
    }
    f->boxes.emplace_back(lo, hi);
  }
  for (const auto& c : g.field.cylinders)
    f->boxes.emplace_back(c.base - Vector3(c.radius, 0, c.radius), c.base + Vector3(c.radius, c.height, c.radius));
  return f;
}

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }

// What a battle frame must do at least, for `units` standing where the game's stood, for as many
// frames as the game's round ran. Unit i of a side fights unit i of the other; every fourth unit
// is a melee troop (the bench's army takes its kinds in turn, the melee one first).
FloorRound PlayFloor(const FloorField& field, const GameRound& g, size_t frames) {
  FloorRound out;
  const double before = HeapInUse();
  std::vector<Vector3> spawns = g.player;
  spawns.insert(spawns.end(), g.enemy.begin(), g.enemy.end());
  const int n = static_cast<int>(spawns.size());
  const int half = static_cast<int>(g.player.size());

  // Detour: a crowd on the field's mesh, steered as the game steers its agents.
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  dtCrowd* crowd = dtAllocCrowd();
  query->init(field.mesh.get(), 4096);
  crowd->init(n, 2.f, field.mesh.get());
  engine::SetSteeringQualities(*crowd);
  dtCrowdAgentParams ap{};
  ap.radius = 0.5f;
  ap.height = 2.f;
  ap.maxAcceleration = 12.f;
  ap.maxSpeed = 5.5f;
  ap.collisionQueryRange = 6.f;
  ap.pathOptimizationRange = 15.f;
  ap.separationWeight = 2.f;
  ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION |
                   DT_CROWD_OBSTACLE_AVOIDANCE;
  ap.obstacleAvoidanceType = 2;
  std::vector<int> agent(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) agent[i] = crowd->addAgent(&spawns[i].x, &ap);

  // Bullet: the ground, the obstacles, and a kinematic capsule a unit.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld physics(&dispatcher, &broadphase, &solver, &config);
  physics.setForceUpdateAllAabbs(false);
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  auto addStatic = [&](const Vector3& lo, const Vector3& hi) {
    shapes.push_back(std::make_unique<btBoxShape>(Bt(glm::max((hi - lo) * 0.5f, Vector3(0.01f)))));
    statics.push_back(std::make_unique<btCollisionObject>());
    statics.back()->setCollisionShape(shapes.back().get());
    statics.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt((lo + hi) * 0.5f)));
    physics.addCollisionObject(statics.back().get());
  };
  addStatic(field.lo - Vector3(0, 1, 0), field.hi);
  for (const auto& [lo, hi] : field.boxes) addStatic(lo, hi);
  btCapsuleShape capsule(0.5f, 1.f);
  std::vector<btCollisionObject> bodies(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    bodies[i].setCollisionShape(&capsule);
    bodies[i].setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    bodies[i].setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(spawns[i] + Vector3(0, 1, 0))));
    physics.addCollisionObject(&bodies[i]);
  }

  const float dt = kFrameSeconds * kBattleSpeed;
  const float extents[3] = {10, 10, 10};
  dtQueryFilter filter;
  float fixed = 0, decision = 0;
  double peak = HeapInUse();
  out.frameMs.reserve(frames);
  for (size_t frame = 0; frame < frames; ++frame) {
    const auto t0 = Clock::now();
    crowd->update(dt, nullptr);
    for (int i = 0; i < n; ++i) {
      const float* p = crowd->getAgent(agent[i])->npos;
      bodies[i].setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p[0], p[1] + 1, p[2])));
      physics.updateSingleAabb(&bodies[i]);
    }
    for (fixed += dt; fixed >= kFixedStep * (1 - 1e-6f); fixed -= kFixedStep) physics.stepSimulation(kFixedStep, 0);
    decision += dt;
    if (decision > kDecisionInterval) {
      decision = 0;
      for (int i = 0; i < n; ++i) {
        const int foe = i < half ? half + i % std::max(1, n - half) : (i - half) % std::max(1, half);
        const float* p = crowd->getAgent(agent[i])->npos;
        const float* q = crowd->getAgent(agent[foe])->npos;
        const btVector3 from(p[0], p[1] + 1.5f, p[2]);
        btCollisionWorld::ClosestRayResultCallback sight(from, btVector3(q[0], q[1] + 5, q[2]));
        physics.rayTest(sight.m_rayFromWorld, sight.m_rayToWorld, sight);
        if (i % 4 != 0) {
          btCollisionWorld::ClosestRayResultCallback shot(from, btVector3(q[0], q[1] + 1, q[2]));
          physics.rayTest(shot.m_rayFromWorld, shot.m_rayToWorld, shot);
        }
        dtPolyRef ref = 0;
        float nearest[3];
        if (dtStatusSucceed(query->findNearestPoly(q, extents, &filter, &ref, nearest)) && ref)
          crowd->requestMoveTarget(agent[i], ref, nearest);
      }
    }
    out.frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (frame % 30 == 0) peak = std::max(peak, HeapInUse());
  }
  out.heapPerUnit = (std::max(peak, HeapInUse()) - before) / std::max(1, n);
  for (auto& b : bodies) physics.removeCollisionObject(&b);
  for (auto& o : statics) physics.removeCollisionObject(o.get());
  dtFreeCrowd(crowd);
  dtFreeNavMeshQuery(query);
  return out;
}

// ---- the table -------------------------------------------------------------------------------

struct Stats {
  double mean = 0, median = 0, p95 = 0, max = 0;
};

Stats Of(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  double sum = 0;
  for (double x : v) sum += x;
  s.mean = sum / static_cast<double>(v.size());
  s.median = v[v.size() / 2];
  s.p95 = v[std::min(v.size() - 1, static_cast<size_t>(std::ceil(0.95 * static_cast<double>(v.size()))) - 1)];
  s.max = v.back();
  return s;
}

struct Totals {
  std::vector<double> game, floor;
  std::vector<double> heap, floorHeap;
  int units = 0, deaths = 0, rounds = 0;
  double battleSeconds = 0;
};

bool ParseArgs(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--rounds" && more) s.rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--seconds" && more) s.seconds = std::max(1.0, std::atof(argv[++i]));
    else if (a == "--seed" && more) s.seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--level" && more) s.level = std::max(1, std::atoi(argv[++i]));
    else if (a == "--sizes" && more) {
      s.sizes.clear();
      std::stringstream list(argv[++i]);
      for (std::string item; std::getline(list, item, ',');)
        if (const int size = std::atoi(item.c_str()); size >= 2) s.sizes.push_back(size);
      if (s.sizes.empty()) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!ParseArgs(argc, argv, s)) {
    std::cerr << "usage: scale_bench [--rounds N] [--sizes 100,400,...] [--seconds S] [--seed N] [--level L]\n";
    return 2;
  }
  const std::string loadBefore = Load();
  std::map<int, Totals> totals;
  std::unique_ptr<FloorField> field;
  for (int round = 0; round < s.rounds; ++round) {
    for (int units : s.sizes) {
      GameRound g;
      if (!PlayGame(s, units, g)) return 1;
      if (!field && !(field = BuildField(g))) return 1;
      const FloorRound f = PlayFloor(*field, g, g.frameMs.size());
      Totals& t = totals[units];
      t.game.insert(t.game.end(), g.frameMs.begin(), g.frameMs.end());
      t.floor.insert(t.floor.end(), f.frameMs.begin(), f.frameMs.end());
      t.heap.push_back(g.heapPerUnit);
      t.floorHeap.push_back(f.heapPerUnit);
      t.units = g.units;
      t.deaths += g.deaths;
      t.battleSeconds += g.battleSeconds;
      ++t.rounds;
      std::fprintf(stderr, "round %d, %d units: %zu frames, %.1f battle s, %d died, game %.2f ms, floor %.2f ms\n",
                   round + 1, g.units, g.frameMs.size(), g.battleSeconds, g.deaths, Of(g.frameMs).mean,
                   Of(f.frameMs).mean);
    }
  }

  std::printf("scale_bench: %d rounds, sizes interleaved, seed %llu, level %d, at most %.0f battle s a round\n",
              s.rounds, static_cast<unsigned long long>(s.seed), s.level, s.seconds);
  std::printf("load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(), Load().c_str());
  std::printf("%6s %8s %6s | %9s %9s %9s %9s | %10s %9s | %10s %10s | %8s %9s\n", "units", "frames", "died",
              "game mean", "median", "p95", "max", "floor mean", "p95", "mean ratio", "p95/floor", "KB/unit", "floor KB");
  double previousMean = 0;
  int previousUnits = 0;
  for (int units : s.sizes) {
    const Totals& t = totals[units];
    const Stats g = Of(t.game), f = Of(t.floor);
    const double heap = Of(t.heap).median / 1024, floorHeap = Of(t.floorHeap).median / 1024;
    std::printf("%6d %8zu %6d | %9.2f %9.2f %9.2f %9.2f | %10.2f %9.2f | %9.2fx %9.2fx | %8.1f %9.1f\n", t.units,
                t.game.size() / static_cast<size_t>(std::max(1, t.rounds)), t.deaths / std::max(1, t.rounds), g.mean,
                g.median, g.p95, g.max, f.mean, f.p95, f.mean > 0 ? g.mean / f.mean : 0, f.mean > 0 ? g.p95 / f.mean : 0,
                heap, floorHeap);
    if (previousUnits > 0 && previousMean > 0)
      std::printf("%6s %d -> %d units: game mean x%.2f for x%.2f the units\n", "", previousUnits, t.units,
                  g.mean / previousMean, static_cast<double>(t.units) / previousUnits);
    previousMean = g.mean;
    previousUnits = t.units;
  }
  std::printf("frames and died are per round; times in ms per frame; KB/unit is the median round's peak heap\n"
              "during the battle less the heap before placing, over the units\n");
  return 0;
}
