/*
 * Plays one side of a networked battle without a window: it loads the battle scene, starts as host
 * or client, then steps the world at real-time pace until the result has settled, the join wait
 * runs out or the frame budget is spent. The scene's network manager carries the connection, while
 * the result is read from the world's NetworkBattleState, polled after each step. Engine log lines
 * go to the error stream, so the output stream carries just the address and the result.
 */
#include "app/NetworkBattle.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <thread>

#include "app/Cli.h"
#include "app/RunScene.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputScript.h"
#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkModule.h"
#include "game/network/GameManagerMultiplayer.h"

namespace varndel {

namespace {

constexpr const char* kScene = "NetworkBattle";
// A client that has not joined by then gives up.
constexpr double kJoinTimeout = 15;
// Real seconds a side keeps running after its result, so the other side hears the end.
constexpr double kLinger = 3;

// The winner follows from the castles alone: one must stand above zero while the other is at or
// below it. Strengths 35.7 and 0 give "player 1 won" and "castles 35 to 0", as the casts drop the
// fraction; two standing or two fallen castles give "no winner".
std::string BattleLine(const game::NetworkBattleOutcome& o) {
  const int winner = o.player2CastleStrength <= 0 && o.player1CastleStrength > 0   ? 1
                     : o.player1CastleStrength <= 0 && o.player2CastleStrength > 0 ? 2
                                                                                    : 0;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "battle: %s after %.1f s; castles %d to %d; kills %d to %d",
                winner ? (winner == 1 ? "player 1 won" : "player 2 won") : "no winner", o.battleTime,
                static_cast<int>(o.player1CastleStrength), static_cast<int>(o.player2CastleStrength), o.player1kills,
                o.player2kills);
  return buf;
}

}  // namespace

int RunNetworkBattle(const NetworkBattleOptions& options, std::ostream& out, std::ostream& err) {
  RegisterEverything();
  if (!options.assetDir.empty()) engine::Resources::SetRoot(options.assetDir);
  auto previous = engine::Debug::SetSink([&](engine::LogLevel, std::string_view line) { err << line << '\n'; });
  struct Restore {
    engine::Debug::Sink sink;
    ~Restore() { engine::Debug::SetSink(std::move(sink)); }
  } restore{std::move(previous)};

  engine::InputScript script;
  if (!options.inputFile.empty()) {
    auto parsed = engine::InputScript::Load(options.inputFile);
    if (!parsed.ok) {
      err << "varndel: " << parsed.error << '\n';
      return kUsage;
    }
    script = std::move(parsed.script);
  }
  engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(":memory:"));
  engine::World world(1);
  if (!world.Module<engine::SceneManager>().LoadNow(kScene)) return kMissingAsset;
  auto* manager = world.FindObjectOfType<engine::NetworkManager>(true);
  if (!manager) {
    err << "varndel: the scene '" << kScene << "' has no network manager\n";
    return kMissingAsset;
  }
  manager->networkAddress = options.address;
  manager->networkPort = options.port;
  engine::NetworkModule& net = manager->module();
  if (options.host) {
    if (!manager->StartHost()) return kFailure;
    // Port 0 lets the system choose, so the bound port is printed, not the requested one; endl
    // flushes it at once for whoever waits to join.
    out << "hosting on " << options.address << ":" << manager->boundPort() << std::endl;
  } else if (!manager->StartClient()) {
    return kFailure;
  }

  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(world.frameTime));
  auto next = Clock::now();
  const int64_t frames = static_cast<int64_t>(options.seconds / world.frameTime);
  bool scriptStarted = false;
  int64_t endedAt = -1;
  for (int64_t i = 0; i < frames; ++i) {
    world.Step();
    const auto& outcome = game::NetworkBattleState::Of(world).outcome;
    // Two managers mean both players are present. The flag is set even without a script, because
    // it also switches off the join timeout below.
    if (!scriptStarted && world.FindObjectsOfType<game::GameManagerMultiplayer>().size() == 2) {
      scriptStarted = true;
      if (!script.empty()) world.Module<engine::InputModule>().Play(script);
    }
    if (!options.host && !net.connected() && !scriptStarted && i * world.frameTime > kJoinTimeout) {
      err << "varndel join: no host answered at " << options.address << ":" << options.port << '\n';
      return kFailure;
    }
    // Keeps the first frame with a result, so the linger is measured from there; -1 means none
    // yet.
    if (outcome.ended && endedAt < 0) endedAt = i;
    if (endedAt >= 0 && (i - endedAt) * world.frameTime >= kLinger) break;
    if (endedAt >= 0 && !options.host && !net.clientActive()) break;
    // The deadline advances from the previous deadline, not from now, so a slow frame is made up
    // by shorter sleeps afterwards.
    next += frame;
    std::this_thread::sleep_until(next);
  }
  const auto& outcome = game::NetworkBattleState::Of(world).outcome;
  if (!outcome.ended) {
    out << "battle: undecided\n";
    return kFailure;
  }
  // Tested before BattleLine, which would judge a battle cut short by its castle strengths.
  if (outcome.opponentLeft) {
    out << "battle: the other player left\n" << "this side: " << outcome.title << '\n';
    return kOk;
  }
  out << BattleLine(outcome) << '\n' << "this side: " << outcome.title << '\n';
  return kOk;
}

}  // namespace varndel
