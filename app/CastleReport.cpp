// `varndel castle`: one castle battle played from the campaign map through the player's own
// inputs, and its report.
#include "app/CastleReport.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "app/BattleTrace.h"
#include "app/Cli.h"
#include "app/RunScene.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/MapScreenController.h"

namespace varndel {

using engine::GameObject;
using game::CampaignData;
using game::GameModel;

// Plays one castle battle from the campaign map to the return to it, through scripted clicks, and
// reports the result. ParseLocation checks the wanted location; RunCastle then writes the progress
// that unlocks it, opens the map, presses the location and start buttons, and buys units until the
// battle ends. The outcome comes from the flags of game::Manager, while a BattleTrace records the
// units. Campaign data and game state are process-wide, so CampaignData::Init has to come before
// each use, and the location passed on must be one that ParseLocation accepts.
bool ParseLocation(const std::string& text, int& zone, int& location, std::string& error) {
  const size_t bar = text.find('_');
  auto digits = [](const std::string& s) {
    return !s.empty() && s.size() <= 2 && s.find_first_not_of("0123456789") == std::string::npos;
  };
  // Splits at the first underscore and allows one or two digits on each side, which keeps
  // std::stoi in range. "0_1" passes, while "0_" and "0_1_2" are refused.
  if (bar == std::string::npos || !digits(text.substr(0, bar)) || !digits(text.substr(bar + 1))) {
    error = "location '" + text + "' is not ZONE_LOCATION, e.g. 0_1";
    return false;
  }
  zone = std::stoi(text.substr(0, bar));
  location = std::stoi(text.substr(bar + 1));
  // The lookup needs the campaign data loaded. Zone and location are already written by now, so
  // callers must not use them when this returns false.
  CampaignData::Init();
  if (!CampaignData::GetLocation(zone, location)) {
    error = "no location '" + text + "' in the campaign";
    return false;
  }
  return true;
}

namespace {

// The progress that opens a location, as a player would have earned it: five stars in each zone
// before it, and in its own zone the stars it needs, from the first locations on.
void OpenTheWayTo(int zone, int location) {
  // The number of locations completed in each earlier zone is what GetStarsToUnlockZone asks for
  // the zone after it.
  for (int z = 0; z < zone; ++z)
    for (int l = 0; l < CampaignData::GetStarsToUnlockZone(z + 1); ++l) CampaignData::GetLocation(z, l)->SetCompleted(true);
  // The target itself is passed over, so that winning it can still show up as a new star. With 3
  // stars required and location 1 as the target, locations 0, 2 and 3 are completed.
  int needed = CampaignData::GetLocation(zone, location)->starsRequired;
  for (int l = 0; needed > 0 && l < CampaignData::GetLocationsCount(zone); ++l)
    if (l != location) {
      CampaignData::GetLocation(zone, l)->SetCompleted(true);
      --needed;
    }
  // The map opens on the zone stored here.
  GameModel::SetLevel(zone);
}

int CampaignStars() {
  int stars = 0;
  for (int z = 0; z < static_cast<int>(CampaignData::zones.size()); ++z) stars += CampaignData::GetZoneStars(z);
  return stars;
}

// A null parent and a path that is not there both give null, so lookups that may fail can be
// nested in one call.
GameObject* ChildOf(const GameObject* parent, const std::string& path) {
  engine::Transform* t = parent ? parent->transform().Find(path) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

// The map once it has started and shows its zone view (it may load itself again first, for the language).
game::MapScreenController* MapWhenReady(Player& player) {
  game::MapScreenController* map = nullptr;
  player.Until([&] {
    map = game::MapScreenController::Instance.Get();
    return map && map->zoneObject;
  }, 60);
  // The instance is read again after these frames because the map may have been replaced
  // meanwhile. The result can be null when the wait ran out, so callers must test it.
  player.Frames(2);
  return game::MapScreenController::Instance.Get();
}

// The simple policy of the report's player: the dearest offered unit that the gold buys.
int BestAffordable(const game::CharacterManager& army) {
  // The result is an index into army.troops, or -1 when nothing can be bought. With 100 gold and
  // prices of 50, 120 and 80, the second is too dear and the third wins; on equal prices the
  // earlier unit stays.
  int best = -1;
  for (size_t i = 0; i < army.troops.size(); ++i) {
    const game::Troop& t = army.troops[i];
    const engine::Button* button = t.button.Get();
    if (!button || !button->gameObject().activeInHierarchy() || t.troopCosts > GameModel::gold) continue;
    if (best < 0 || t.troopCosts > army.troops[static_cast<size_t>(best)].troopCosts) best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

// An undecided battle or a defeat still returns kOk; other codes mean that a scene was missing or
// a step before the battle failed. Those returns leave result without the battle's figures.
int RunCastle(const CastleOptions& options, CastleResult& result, std::ostream* trace, std::ostream& err) {
  RegisterEverything();
  if (!options.assetDir.empty()) engine::Resources::SetRoot(options.assetDir);
  // Both scenes are checked up front, so a missing battle scene is reported before the map is
  // played through.
  for (const char* scene : {game::MapScreenController::kSceneName, game::Manager::kSceneName})
    if (!engine::Resources::Exists<engine::Scene>(scene)) {
      err << "varndel castle: no scene '" << scene << "' in " << engine::Resources::Root().string() << "/scenes\n";
      return kMissingAsset;
    }
  PrivateStore store;
  engine::LogCapture quiet;
  FreshProcessState();
  CampaignData::Init();
  // Needs the campaign data loaded by Init, and has to run before the map loads so that the map
  // shows the location as open.
  OpenTheWayTo(options.zone, options.location);
  result = CastleResult{};
  // Counted after the way was opened, so the stars granted above are included and the difference
  // to starsAfter comes from the battle.
  result.starsBefore = CampaignStars();
  const auto record = CampaignData::GetLocation(options.zone, options.location);

  BattleTrace tracer(trace);
  tracer.Attach();
  int code = kOk;
  {
    engine::World world(options.seed);
    Player player(world, options.realTime);
    auto& scenes = world.Module<engine::SceneManager>();
    if (!scenes.LoadNow(game::MapScreenController::kSceneName)) {
      err << "varndel castle: the scene 'Map' failed to load\n";
      return kMissingAsset;
    }

    // The map: press the location, then the start button of its objectives.
    game::MapScreenController* map = MapWhenReady(player);
    // The map opens on the stored zone. On another zone, a button of the same name would start the
    // wrong location.
    if (!map || map->currentZone != options.zone) {
      err << "varndel castle: the map did not open on zone " << options.zone << '\n';
      return kFailure;
    }
    if (!player.ClickObject(ChildOf(map->zoneObject.Get(), "Buttons/Location" + std::to_string(options.location)))) {
      err << "varndel castle: the button of location " << record->key << " cannot be pressed\n";
      return kFailure;
    }
    auto* objectives = map->_locationObjectivesUIOnMapNew.Get();
    if (!objectives || !player.ClickObject(ChildOf(objectives->_objectivesUI.Get(), "StartButton"))) {
      err << "varndel castle: the start button cannot be pressed\n";
      return kFailure;
    }
    game::Manager* manager = nullptr;
    game::CharacterManager* army = nullptr;
    // Both pointers are refreshed on each check, because the objects exist only once the battle
    // scene has come up. They are used until the battle ends.
    player.Until([&] {
      manager = game::Manager::Instance.Get();
      army = game::CharacterManager::Instance.Get();
      return scenes.activeScene() == game::Manager::kSceneName && manager && army;
    }, 200);
    if (!manager || !army) {
      err << "varndel castle: the castle battle did not start\n";
      return kFailure;
    }
    result.mission = game::Manager::MissionText(manager->destroyCastle, manager->killEnemies, manager->timeSeconds);
    result.goldStart = GameModel::gold;

    // The battle: buy as gold comes in, until an outcome or the time limit.
    const double startAt = world.clock().time;
    const auto wallStart = std::chrono::steady_clock::now();
    size_t builtSeen = 0;
    // Polls the trace, then counts the units deployed since the last call. builtSeen only moves
    // forward, so an entry is counted once; a unit already gone by then is passed over.
    auto look = [&] {
      tracer.Poll(world.clock().time - startAt);
      for (; builtSeen < GameModel::deployedUnits.size(); ++builtSeen)
        if (const GameObject* unit = GameModel::deployedUnits[builtSeen].Get())
          ++result.built[BattleTrace::KindOf(unit->name, false)];
    };
    while (!game::Manager::victory && !game::Manager::gameOver && world.clock().time - startAt < options.timeLimit) {
      const int best = BestAffordable(*army);
      // A turn either presses the best unit's button or runs a plain frame. Without that frame the
      // clock would stand still while nothing can be bought, and the time limit would never be
      // reached.
      if (best < 0 || !player.ClickObject(&army->troops[static_cast<size_t>(best)].button->gameObject(), 1))
        player.Frame();
      look();
    }
    result.battleTime = world.clock().time - startAt;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    result.simulatedPerWallSecond = wall > 0 ? result.battleTime / wall : 0;
    result.outcome = game::Manager::victory ? "victory" : game::Manager::gameOver ? "defeat" : "undecided";
    // The tracer hears only of GameModel's events, and this outcome is read from the Manager's
    // flags, so the line is written by hand. It carries the time of the last look.
    tracer.Write("outcome", "\"result\": \"" + result.outcome + "\"");
    result.kills = game::Manager::enemiesKilled;
    result.goldEarned = manager->goldEarned();
    // Worked out from what is left: 200 at the start, 150 earned and 50 left make 300 spent. It is
    // read before the wait below, as the manager may go away with its scene.
    result.goldSpent = result.goldStart + result.goldEarned - GameModel::gold;

    // The battle leaves for the map, or the ending, a few seconds after its outcome.
    if (result.outcome != "undecided")
      player.Until([&] { return scenes.activeScene() != game::Manager::kSceneName; }, 60 * 10);
    // Stays empty when the battle scene is still active, which the report prints as still in the
    // battle.
    if (scenes.activeScene() != game::Manager::kSceneName) result.returnedTo = scenes.activeScene();
    if (result.returnedTo == game::MapScreenController::kSceneName)
      if (game::MapScreenController* back = MapWhenReady(player)) {
        if (const engine::Text* stars = back->_textCollectedStars.Get()) result.mapStars = stars->text;
        // Reads back what the player would see: the star counts as shown only if the location's
        // button is active and its own image has the full star sprite.
        if (const GameObject* button =
                ChildOf(back->zoneObject.Get(), "Buttons/Location" + std::to_string(options.location))) {
          const auto* image = button->GetComponent<engine::Image>();
          result.locationStarShown = button->activeInHierarchy() && image && image->sprite == "StarFull";
        }
      }
    result.sounds = player.sounds;
    result.frames = world.clock().frameCount;
    result.starsAfter = CampaignStars();
  }
  // Runs after the block, once the world that uses this state has been destroyed.
  FreshProcessState();
  return code;
}

void PrintCastleReport(const CastleOptions& options, const CastleResult& r, std::ostream& out) {
  // RunCastle resets the process state at its end, so the campaign data is set up again before the
  // lookup. The record is used without a null test and must therefore exist.
  CampaignData::Init();
  const auto record = CampaignData::GetLocation(options.zone, options.location);
  std::string mission = r.mission;
  for (size_t at; (at = mission.find('\n')) != std::string::npos;) mission.replace(at, 1, "");
  std::string built;
  int total = 0;
  // Builds a sorted list and its total side by side: Pistolman 2 and Rifleman 1 print as "3
  // (Pistolman 2, Rifleman 1)", and no units as a plain 0.
  for (const auto& [kind, n] : r.built) {
    total += n;
    built += (built.empty() ? "" : ", ") + kind + " " + std::to_string(n);
  }
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", r.battleTime);
  out << "castle report: location " << record->key << " \"" << record->MissionText() << "\", seed " << options.seed
      << '\n'
      << "  outcome:        " << r.outcome << '\n'
      << "  mission:        " << mission << '\n'
      << "  battle time:    " << time << " s\n"
      << "  kills:          " << r.kills << '\n'
      << "  gold:           " << r.goldStart << " at the start, " << r.goldEarned << " earned, " << r.goldSpent
      << " spent\n"
      << "  units built:    " << total << (built.empty() ? "" : " (" + built + ")") << '\n'
      << "  stars:          " << r.starsBefore << " before, " << r.starsAfter << " after\n"
      << "  returned to:    " << (r.returnedTo.empty() ? "(still in the battle)" : r.returnedTo)
      << (r.mapStars.empty() ? "" : ", which shows " + r.mapStars + " stars in the zone") << '\n'
      << "  sounds:         music " << r.sounds.music << ", shots " << r.sounds.shots << ", explosions "
      << r.sounds.explosions << ", deaths " << r.sounds.deaths << ", other " << r.sounds.other << '\n';
}

}  // namespace varndel
