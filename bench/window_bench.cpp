// Drawing cost at 1280 x 720 in a hidden window on Mesa's software rasteriser under Xvfb (run it
// as `tests/window/with-display build/release/bench/window_bench`): the level-25 army battle beside
// the simulation's own frame cost, and a crowd of 1,600 soldiers. Every sixth battle frame is drawn;
// counters are milliseconds per frame: sim_ms (world step), build_ms (gathering the draw list),
// draw_ms (OpenGL until finished), with the mesh instances, world triangles, UI items and draw calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>

#include "app/BattleReport.h"
#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/window/DrawList.h"
#include "engine/window/Gl.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A hidden 1280 x 720 window without vsync and its renderer; null (the benchmark skipped, saying
// why) where none can be opened. The renderer is made after the window's context and goes first.
struct BenchWindow {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GlRenderer> renderer;
};
BenchWindow OpenBenchWindow(benchmark::State& state) {
  engine::WindowOptions wo;
  wo.width = 1280;
  wo.height = 720;
  wo.hidden = true;
  wo.vsync = false;
  std::string error;
  BenchWindow bw;
  bw.window = engine::Window::Open(wo, error);
  if (bw.window) bw.renderer = std::make_unique<engine::GlRenderer>();
  if (!bw.window || !bw.renderer->Init(VARNDEL_FONT_FILE, error)) {
    state.SkipWithError(("no window: " + error).c_str());
    return {};
  }
  return bw;
}

// The stand-in look of a battle: the enemy's units in red.
engine::StandInStyle BattleStyle() {
  engine::StandInStyle style;
  style.byTag["Enemy"] = {0.8f, 0.22f, 0.18f, 1};
  return style;
}

// Builds the world's draw list and draws it to the end, adding each one's time to its sum.
engine::DrawList TimedFrame(BenchWindow& bw, engine::World& world, const engine::StandInStyle& style,
                            double& buildMs, double& drawMs) {
  const auto t0 = Clock::now();
  engine::DrawList list = engine::BuildDrawList(world, style);
  const auto t1 = Clock::now();
  bw.renderer->Draw(list, bw.window->width(), bw.window->height());
  glFinish();
  const auto t2 = Clock::now();
  buildMs += Ms(t1 - t0);
  drawMs += Ms(t2 - t1);
  return list;
}

void BM_DrawBattle(benchmark::State& state) {
  BenchWindow bw = OpenBenchWindow(state);
  if (!bw.window) return;
  engine::Window* window = bw.window.get();
  engine::GlRenderer& renderer = *bw.renderer;
  const engine::StandInStyle style = BattleStyle();
  double buildMs = 0, drawMs = 0, simMs = 0;
  Clock::time_point lastEnd;
  int64_t frames = 0, drawn = 0;
  size_t instances = 0, triangles = 0, uiItems = 0;
  int calls = 0;
  for (auto _ : state) {
    varndel::BattleOptions options;
    options.level = 25;
    options.seed = 3;
    options.timeLimit = 60;
    options.afterBattleFrame = [&](engine::World& world) {
      const auto start = Clock::now();
      // The time since the last call is one battle frame of the simulation.
      if (frames > 0) simMs += Ms(start - lastEnd);
      if (frames++ % 6 == 0) {
        window->ApplySize(world);
        const engine::DrawList list = TimedFrame(bw, world, style, buildMs, drawMs);
        ++drawn;
        instances = std::max(instances, list.meshInstanceCount());
        triangles = std::max(triangles, list.unlit.size() / 3);
        uiItems = std::max(uiItems, list.ui.size());
        calls = std::max(calls, renderer.drawCalls());
      }
      lastEnd = Clock::now();
    };
    varndel::BattleResult result;
    std::ostringstream err;
    frames = 0;
    varndel::RunBattle(options, result, nullptr, err);
  }
  const double perDrawn = drawn > 0 ? 1.0 / static_cast<double>(drawn) : 0;
  state.counters["sim_ms"] = frames > 1 ? simMs / static_cast<double>(frames - 1) : 0;
  state.counters["build_ms"] = buildMs * perDrawn;
  state.counters["draw_ms"] = drawMs * perDrawn;
  state.counters["instances"] = static_cast<double>(instances);
  state.counters["world_tris"] = static_cast<double>(triangles);
  state.counters["ui_items"] = static_cast<double>(uiItems);
  state.counters["draw_calls"] = calls;
}

// 1,600 soldiers (half of them the enemy's) on a ground, seen by a battle camera: the frame cost
// of drawing a crowd at 1280 x 720, one instanced call per shape.
void BM_DrawCrowd(benchmark::State& state) {
  engine::RegisterEngineTypes();
  BenchWindow bw = OpenBenchWindow(state);
  if (!bw.window) return;
  engine::Window* window = bw.window.get();
  engine::GlRenderer& renderer = *bw.renderer;
  engine::World world(5);
  window->ApplySize(world);
  auto* cam = world.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  cam->transform().SetPosition({0, 45, -45});
  cam->transform().SetLocalEulerAngles({42, 0, 0});
  auto* ground = world.CreateObject("Ground");
  ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
  ground->transform().SetPosition({0, -0.5f, 40});
  for (int i = 0; i < 1600; ++i) {
    auto* u = world.CreateObject("Soldier");
    u->transform().SetPosition({static_cast<float>(i % 40) * 2.5f - 50, 1, static_cast<float>(i / 40) * 2.5f});
    u->AddComponent<engine::CapsuleCollider>();
    u->AddComponent<engine::Rigidbody>()->isKinematic = true;
    if (i % 2) u->tag = "Enemy";
  }
  const engine::StandInStyle style = BattleStyle();
  world.Step();
  double buildMs = 0, drawMs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const engine::DrawList list = TimedFrame(bw, world, style, buildMs, drawMs);
    ++frames;
    state.counters["instances"] = static_cast<double>(list.meshInstanceCount());
  }
  state.counters["build_ms"] = frames ? buildMs / static_cast<double>(frames) : 0;
  state.counters["draw_ms"] = frames ? drawMs / static_cast<double>(frames) : 0;
  state.counters["draw_calls"] = renderer.drawCalls();
}

}  // namespace

BENCHMARK(BM_DrawBattle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DrawCrowd)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
