// `varndel battle`: one army battle played through the player's own inputs, and its report.
#include "app/BattleReport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>

#include "app/BattleTrace.h"
#include "app/Cli.h"
#include "app/ReportPlayer.h"
#include "app/RunScene.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/media/MediaModule.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/FormationButtonsVisuals.h"
#include "game/battle/GameController.h"
#include "game/battle/GameModel.h"
#include "game/battle/GameUI.h"
#include "game/campaign/ButtonSelectCharacter.h"
#include "game/campaign/ColorSelectButton.h"
#include "game/campaign/ColorSelectController.h"
#include "game/services/PrivacyPolicy.h"

namespace varndel {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::GameModel;

// Plays one army battle through scripted clicks and turns it into a text report. ParseArmy reads
// the wanted troops from text; RunBattle then builds a world, uses EnterBattleScene to get past
// the screens that precede placing, fills slots with troops, presses play and runs frames until an
// outcome or the time limit. A BattleTrace attached before the world exists gathers units through
// Poll and the outcome through game events, and RunBattle copies its tallies into the BattleResult
// that PrintReport formats. Game state is process-wide, so it is reset before the battle and again
// after it.
bool ParseArmy(const std::string& text, std::vector<std::pair<std::string, int>>& out, std::string& error) {
  out.clear();
  size_t start = 0;
  // The <= allows one more turn after a trailing comma, so "Pistolman:3," yields an empty last
  // entry and is refused, as is an empty text.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string entry = text.substr(start, comma - start);
    const size_t colon = entry.find(':');
    if (entry.empty() || colon == std::string::npos || colon == 0 || colon + 1 == entry.size()) {
      error = "army entry '" + entry + "' is not KIND:COUNT";
      return false;
    }
    const std::string count = entry.substr(colon + 1);
    // At most four digits keep std::stoi in range, and the digit test turns away signs, spaces and
    // a second colon: "Rifleman:1:2" leaves "1:2" as its count. Entries parsed before a bad one
    // stay in out.
    if (count.size() > 4 || count.find_first_not_of("0123456789") != std::string::npos) {
      error = "army entry '" + entry + "' needs a count from 0 to 9999";
      return false;
    }
    out.emplace_back(entry.substr(0, colon), std::stoi(count));
    start = comma + 1;
  }
  return true;
}

namespace {

// The slots a player would fill first: the front rows (nearest the enemy), from the middle out.
std::vector<GameObject*> SlotsInOrder() {
  std::vector<GameObject*> slots;
  if (auto* grid = game::FormationButtonsVisuals::Instance.Get())
    for (const auto& s : grid->Buttons)
      if (GameObject* o = s.Get()) slots.push_back(o);
  // Larger x comes first; within one x the smaller distance from z = 0 wins, so a slot at z -1
  // goes before one at z 2. Slots equally far out on both sides keep the grid's order.
  std::stable_sort(slots.begin(), slots.end(), [](GameObject* a, GameObject* b) {
    const Vector3 pa = a->transform().position(), pb = b->transform().position();
    if (pa.x != pb.x) return pa.x > pb.x;
    return std::abs(pa.z) < std::abs(pb.z);
  });
  return slots;
}

// Matches on the troop's index in the catalogue, and gives null when no button carries it. The
// button found may be hidden, so RunBattle tests that before pressing it.
game::ButtonSelectCharacter* UnitButton(engine::World& world, int troop) {
  for (auto* b : world.FindObjectsOfType<game::ButtonSelectCharacter>(true))
    if (b->index == troop) return b;
  return nullptr;
}

}  // namespace

// Waits with Until between the steps, because scenes and notices can appear some frames after they
// are asked for. The waits for the slots and the overlay ignore a timeout; RunBattle checks the
// objects it needs afterwards.
int EnterBattleScene(engine::World& world, Player& player, const engine::LogCapture& log, const std::string& who,
                     std::ostream& err) {
  auto& scenes = world.Module<engine::SceneManager>();
  if (!scenes.LoadNow(game::GameController::kSceneName)) {
    // The capture keeps the game's chatter out of the report; a load error is not chatter.
    for (const auto& line : log.lines())
      if (line.find("cannot load") != std::string::npos) err << line << '\n';
    err << who << ": the scene 'Game' failed to load\n";
    return kMissingAsset;
  }

  // The first battle of a process goes through the colour selection: pick the first colour, go on.
  if (player.Until([&] { return scenes.activeScene() == game::GameController::kColorSelectScene; }, 10)) {
    player.Frames(2);
    for (auto* b : world.FindObjectsOfType<game::ColorSelectButton>())
      if (b->_index == 0) player.ClickObject(&b->gameObject());
    if (auto* next = world.Find("NextButton")) player.ClickObject(next);
    // Success is read from the active scene and not from the clicks, so a missing NextButton ends
    // here as a failure too.
    if (!player.Until([&] { return scenes.activeScene() == game::GameController::kSceneName; }, 30)) {
      err << who << ": the colour selection did not go on to the battle\n";
      return kFailure;
    }
  }
  // An active scene is not enough, since placing needs a filled slot list: the controller, the
  // grid and its buttons must all be there in the same check.
  player.Until([&] {
    const auto* slotsGrid = game::FormationButtonsVisuals::Instance.Get();
    return game::GameController::Instance && slotsGrid && !slotsGrid->Buttons.empty();
  }, 60);
  // Like a player, wait for the loading overlay to clear before touching anything.
  player.Until([&] {
    const auto* hud = game::GameUI::Instance.Get();
    return !hud || !hud->_blackLoadingOverlay || !hud->_blackLoadingOverlay->activeInHierarchy();
  }, 300);
  // The store is fresh, so the consent notice comes first: tick the agreement and accept.
  auto noticeShowing = [] {
    // The instance is looked up on each call, so one test serves both to wait for the notice and
    // to check after the clicks that it has closed.
    const game::PrivacyPolicy* policy = game::PrivacyPolicy::Instance.Get();
    return policy && policy->IsPolicyActive();
  };
  if (player.Until(noticeShowing, 60)) {
    const game::PrivacyPolicy* policy = game::PrivacyPolicy::Instance.Get();
    if (const auto* box = policy->_startPolicyToggle.Get()) player.ClickObject(&box->gameObject());
    if (const auto* accept = policy->_acceptStartPolicyButton.Get()) player.ClickObject(&accept->gameObject());
    if (noticeShowing()) {
      err << who << ": the consent notice could not be accepted\n";
      return kFailure;
    }
  }
  player.Frames(2);
  return kOk;
}

// A battle that started gives kOk, whether won, lost or undecided. kFailure means it could not be
// set up or started, kMissingAsset that the scene is absent or did not load, kUsage that the army
// names an unknown kind.
int RunBattle(const BattleOptions& options, BattleResult& result, std::ostream* trace, std::ostream& err) {
  const auto runStart = std::chrono::steady_clock::now();
  RegisterEverything();
  // The root has to be set before Exists looks for the scene, or the check would search the wrong
  // directory.
  if (!options.assetDir.empty()) engine::Resources::SetRoot(options.assetDir);
  if (!engine::Resources::Exists<engine::Scene>(game::GameController::kSceneName)) {
    err << "varndel battle: no scene 'Game' in " << engine::Resources::Root().string() << "/scenes\n";
    return kMissingAsset;
  }
  PrivateStore store;
  engine::LogCapture quiet;
  FreshProcessState();
  // Stored once the fresh state is in place and before the world exists, so that the level is
  // there when the scene loads.
  engine::Prefs::SetInt(GameModel::LEVEL, options.level);

  // Declared outside the inner block so that its tallies outlive the world, and attached before a
  // scene loads so that early events are caught. It keeps a pointer to the world, so Poll must not
  // be called after that block.
  BattleTrace tracer(trace);
  tracer.Attach();
  result = BattleResult{};
  int code = kOk;
  {
    engine::World world(options.seed);
    Player player(world, options.realTime);
    tracer.Watch(world);
    if (const int entered = EnterBattleScene(world, player, quiet, "varndel battle", err); entered != kOk)
      return entered;
    auto* slotsGrid = game::FormationButtonsVisuals::Instance.Get();
    game::CharacterManager* army = game::CharacterManager::Instance.Get();
    engine::Camera* camera = engine::Camera::main();
    if (!game::GameController::Instance || !slotsGrid || !army || !camera) {
      err << "varndel battle: the battle scene lacks its controller, slots, army or camera\n";
      return kFailure;
    }

    // The army: as asked, or a mix of every open troop kind that the start gold buys.
    std::vector<std::pair<int, int>> wanted;  // troop index, count
    // Kept for two later uses: as the budget of the default army, and to work out the gold spent.
    const int startGold = GameModel::gold;
    // A troop without a button counts as closed, as does one whose _neededLevel is above the
    // unlock level.
    auto open = [&](int troop) {
      const auto* b = UnitButton(world, troop);
      return b && GameModel::UnlockLevel() >= b->_neededLevel;
    };
    if (!options.army.empty()) {
      for (const auto& [kind, count] : options.army) {
        int found = -1;
        for (size_t i = 0; i < army->troops.size(); ++i)
          if (TroopKind(army->troops[i]) == kind) found = static_cast<int>(i);
        if (found < 0) {
          err << "varndel battle: no troop kind '" << kind << "'; kinds:";
          for (const auto& t : army->troops) err << ' ' << TroopKind(t);
          err << '\n';
          return kUsage;
        }
        wanted.emplace_back(found, count);
      }
    } else {
      std::vector<int> counts(army->troops.size(), 0);
      int gold = startGold;
      // Bounded by the slots there are, whatever the prices say; a troop that costs nothing is
      // not bought at all, since it would fill every slot.
      const size_t maxTroops = SlotsInOrder().size();
      size_t total = 0;
      // Each turn buys at most one of each open kind, until a turn buys nothing or the slots are
      // used up. With 70 gold and prices of 10 and 30, the first turn buys both and leaves 30; the
      // next three buy only the cheaper one, leaving 20, 10 and 0. The counts end at 4 and 1.
      for (bool bought = true; bought && total < maxTroops;) {
        bought = false;
        for (size_t i = 0; i < army->troops.size() && total < maxTroops; ++i)
          if (open(static_cast<int>(i)) && army->troops[i].troopCosts > 0 && army->troops[i].troopCosts <= gold) {
            ++total;
            gold -= army->troops[i].troopCosts;
            ++counts[i];
            bought = true;
          }
      }
      // Placed a round at a time, one of each kind, so that the kinds late in the catalogue (the
      // engineers and medics) are on the field too when the reachable slots run out first.
      for (int round = 0, any = 1; any; ++round) {
        // Round r takes one of each kind with more than r troops, so counts of 4 for A and 1 for B
        // give the order A, B, A, A, A. The loop ends after a round that adds nothing.
        any = 0;
        for (size_t i = 0; i < counts.size(); ++i)
          if (counts[i] > round) {
            wanted.emplace_back(static_cast<int>(i), 1);
            any = 1;
          }
      }
    }

    // Placing: press the unit button (through its tab when hidden), then tap free slots.
    std::vector<GameObject*> slots = SlotsInOrder();
    // Shared by all entries and moved on for every slot tried, so a slot that was hidden, covered
    // or refused a troop is not tried again.
    size_t nextSlot = 0;
    auto& events = engine::EventSystem::current();
    std::map<std::string, int> notPlaced;
    std::set<std::string> notPicked;
    for (const auto& [troop, count] : wanted) {
      auto* button = UnitButton(world, troop);
      // A hidden button has to be brought up first. The tab is found by name, "Tab" plus the name
      // of the button's parent, so renaming either object in the scene breaks this link.
      if (button && !button->gameObject().activeInHierarchy()) {
        const auto* parent = button->transform().parent();
        if (parent)
          if (auto* tab = world.Find("Tab" + parent->gameObject().name)) player.ClickObject(tab);
      }
      if (button) player.ClickObject(&button->gameObject());
      const std::string kind = TroopKind(army->troops[static_cast<size_t>(troop)]);
      // The press is judged by its effect: unless the army reports this troop as selected, tapping
      // slots could place a different one. The set limits the message to one line per kind, since
      // the default army lists a kind once for each troop.
      if (army->SelectedUnit() != troop) {
        if (notPicked.insert(kind).second)
          err << "varndel battle: troop '" << kind << "' cannot be picked at level " << options.level << '\n';
        continue;
      }
      for (int n = 0; n < count; ++n) {
        bool placed = false;
        while (!placed && nextSlot < slots.size()) {
          GameObject* slot = slots[nextSlot++];
          if (!slot || !slot->activeInHierarchy()) continue;
          // Clicks are made in screen coordinates, so the slot is projected first. A z of 0 or
          // less means it is not in front of the camera, and a point off the screen or over the UI
          // would not reach the slot.
          const Vector3 s = camera->WorldToScreenPoint(slot->transform().position());
          const Vector2 p(s.x, s.y);
          if (s.z <= 0 || p.x < 0 || p.y < 0 || p.x >= engine::Screen::width() || p.y >= engine::Screen::height() ||
              events.IsPointOverUi(p))
            continue;
          // A longer troop list is the proof that the click placed something. After a refused
          // click the next slot is tried, unless the gold left plus the tolerance is below the
          // price, when another slot would not help.
          const size_t before = GameModel::PlayerTroops.size();
          player.Click(p);
          placed = GameModel::PlayerTroops.size() > before;
          if (!placed && GameModel::gold + game::CharacterManager::kPlaceTolerance < army->troops[troop].troopCosts) break;
        }
        if (!placed) {
          // Gives up on the rest of this entry: with a count of 5 and a failure at n = 2, two were
          // placed and 3 are added here.
          notPlaced[kind] += count - n;
          break;
        }
        ++result.placed[kind];
      }
    }
    for (const auto& [kind, n] : notPlaced)
      err << "varndel battle: " << n << " x " << kind << " not placed (gold or slots ran out)\n";
    // Read before play is pressed, so that gold changes during the battle stay out of the figure.
    result.goldSpent = startGold - GameModel::gold;

    // Play.
    const double placedAt = world.clock().time;
    // Gives the placed troops their ids and spawn lines at time 0, ahead of the orders and events
    // that pressing play sets off.
    tracer.Poll(0);
    if (auto* play = world.Find("PlayButton")) player.ClickObject(play);
    if (!GameModel::battleStarted) {
      err << "varndel battle: the battle did not start (no troops placed?)\n";
      code = kFailure;
    } else {
      // The battle clock counts from before the press, so game time that passes during the press
      // belongs to the battle.
      const double playAt = placedAt;
      const int64_t playFrame = world.clock().frameCount;
      const auto wallStart = std::chrono::steady_clock::now();
      result.setupWallSeconds = std::chrono::duration<double>(wallStart - runStart).count();
      auto* controller = game::GameController::Instance.Get();
      // Ends on an outcome, the time limit or the loss of the controller, which is looked up again
      // after each frame because the frame may have destroyed it. Poll follows the frame so that
      // its spawns and deaths are recorded under its time.
      while (tracer.outcome().empty() && world.clock().time - playAt < options.timeLimit && controller) {
        player.Frame();
        if (options.afterBattleFrame) options.afterBattleFrame(world);
        tracer.Poll(world.clock().time - playAt);
        controller = game::GameController::Instance.Get();
      }
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
      result.battleTime = world.clock().time - playAt;
      result.battleFrames = world.clock().frameCount - playFrame;
      result.battleWallSeconds = wall;
      result.simulatedPerWallSecond = wall > 0 ? result.battleTime / wall : 0;
    }
    // Copied inside the block, because the world's clock and modules and the player's sound tally
    // go away with it. Survivors and losses are as of the last Poll.
    result.frames = world.clock().frameCount;
    result.navMeshBuilds = world.Module<engine::NavMesh>().buildCount();
    result.outcome = tracer.outcome().empty() ? "undecided" : tracer.outcome();
    result.kills = tracer.Deaths("enemy");
    result.losses = tracer.Deaths("player");
    result.playerLeft = tracer.Living("player");
    result.enemyLeft = tracer.Living("enemy");
    result.enemyFielded = tracer.Fielded("enemy");
    result.levelAfter = GameModel::GetLevel();
    result.sounds = player.sounds;
    result.background = engine::EnumToString(GameModel::currentBackgroundType);
  }
  {
    // A roster pick without a template is skipped by its spawn point, which logs the path.
    const std::string mark = "EnemySpawnPoint: no template '";
    // Counts the text between the quotes, so a line ending in "no template 'A/B'" adds one to
    // "A/B". Without a closing quote, substr takes the rest of the line.
    for (const std::string& line : quiet.lines()) {
      const size_t at = line.find(mark);
      if (at == std::string::npos) continue;
      const size_t from = at + mark.size();
      ++result.enemySkipped[line.substr(from, line.find('\'', from) - from)];
    }
  }
  FreshProcessState();
  return code;
}

void PrintReport(const BattleOptions& options, const BattleResult& r, std::ostream& out) {
  // Gives the total followed by the kinds in the map's sorted order: Pistolman 3 and Rifleman 2
  // become "5 (Pistolman 3, Rifleman 2)", and an empty map becomes "0".
  auto list = [&](const std::map<std::string, int>& m) {
    int total = 0;
    std::string s;
    for (const auto& [k, n] : m) {
      total += n;
      s += (s.empty() ? "" : ", ") + k + " " + std::to_string(n);
    }
    return std::to_string(total) + (s.empty() ? "" : " (" + s + ")");
  };
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", r.battleTime);
  // The wall-clock figures in the result are left out, since they differ between runs of the same
  // battle and would make two reports differ.
  out << "battle report: level " << options.level << ", seed " << options.seed << '\n'
      << "  outcome:        " << r.outcome << '\n'
      << "  battlefield:    " << r.background << '\n'
      << "  battle time:    " << time << " s\n"
      << "  army placed:    " << list(r.placed) << '\n'
      << "  gold spent:     " << r.goldSpent << '\n'
      << "  kills:          " << r.kills << '\n'
      << "  losses:         " << r.losses << '\n'
      << "  player left:    " << list(r.playerLeft) << '\n'
      << "  enemy left:     " << list(r.enemyLeft) << '\n'
      << "  enemy fielded:  " << list(r.enemyFielded) << '\n';
  if (!r.enemySkipped.empty()) out << "  enemy skipped:  " << list(r.enemySkipped) << '\n';
  out << "  level after:    " << r.levelAfter << '\n'
      << "  sounds:         music " << r.sounds.music << ", shots " << r.sounds.shots << ", explosions "
      << r.sounds.explosions << ", deaths " << r.sounds.deaths << ", other " << r.sounds.other << '\n';
}

}  // namespace varndel
