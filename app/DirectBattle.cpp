// Army battles of any size, placed straight onto the battlefield.
#include "app/DirectBattle.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/BattleReport.h"
#include "app/Cli.h"
#include "app/ReportPlayer.h"
#include "app/RunScene.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "game/battle/EnemySpawnPoint.h"
#include "game/battle/GameController.h"
#include "game/battle/GameModel.h"
#include "game/campaign/UnitColors.h"
#include "game/units/BaseCharacter.h"
#include "game/units/Character.h"

namespace varndel {

using engine::Vector3;
using game::GameModel;

namespace {

// The blocks' front ranks: the player's where the formation slots begin, the enemy's where its
// army template stands; each block grows away from the other, centred on z = 0.
constexpr float kPlayerFront = -30.f;
constexpr float kEnemyFront = 100.f;
constexpr float kGroundHeight = 3.f;
// A place counts as on the field when the mesh lies this close to it; others are skipped.
constexpr float kOnFieldDistance = 0.5f;
// Crowd slots kept free beyond the armies: obstacle stand-ins, vehicles' helpers.
constexpr int kSpareAgents = 512;
constexpr size_t kMaxProblems = 100;

int AliveIn(const game::UnitList& list) {
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& t) { return t.Get() != nullptr; }));
}

}  // namespace

DirectBattle::DirectBattle(DirectBattleOptions options) : options_(std::move(options)) {}

DirectBattle::~DirectBattle() {
  player_.reset();
  world_.reset();
  if (sinkSet_) engine::Debug::SetSink(std::move(previousSink_));
  store_.reset();
  FreshProcessState();
}

int DirectBattle::alive(bool enemy) const { return AliveIn(enemy ? GameModel::enemyTroops : GameModel::PlayerTroops); }

double DirectBattle::battleTime() const { return world_ ? world_->clock().time - playAt_ : 0; }

void DirectBattle::Frame() { player_->Frame(); }

int DirectBattle::Enter(std::ostream& err) {
  RegisterEverything();
  if (!engine::Resources::Exists<engine::Scene>(game::GameController::kSceneName)) {
    err << "direct battle: no scene 'Game' in " << engine::Resources::Root().string() << "/scenes\n";
    return kMissingAsset;
  }
  for (const std::string& kind : options_.kinds)
    if (!engine::Resources::Exists<engine::Template>(kind)) {
      err << "direct battle: no troop template '" << kind << "'\n";
      return kUsage;
    }
  if (options_.perSide < 1 || options_.kinds.empty() || !(options_.spacing > 0)) {
    err << "direct battle: needs at least one unit a side, a troop kind and a spacing\n";
    return kUsage;
  }
  store_ = std::make_unique<PrivateStore>();
  FreshProcessState();
  engine::Prefs::SetInt(GameModel::LEVEL, options_.level);
  world_ = std::make_unique<engine::World>(options_.seed);
  player_ = std::make_unique<Player>(*world_, false);
  // Every unit needs a crowd slot; the mesh built by the scene load takes the capacity.
  auto& nav = world_->Module<engine::NavMesh>();
  nav.maxAgents = std::max(nav.maxAgents, 2 * options_.perSide + kSpareAgents);
  {
    engine::LogCapture setupLog;
    if (const int entered = EnterBattleScene(*world_, *player_, setupLog, "direct battle", err); entered != kOk)
      return entered;
    if (!game::GameController::Instance || !nav.hasMesh()) {
      err << "direct battle: the battle scene has no controller or no navigation mesh\n";
      return kFailure;
    }
  }
  // From here the game's chatter is dropped as it comes (a battle of thousands logs a lot); what
  // went wrong is kept.
  previousSink_ = engine::Debug::SetSink([this](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Info && problems_.size() < kMaxProblems) problems_.emplace_back(line);
  });
  sinkSet_ = true;
  return kOk;
}

int DirectBattle::Play(std::ostream& err) {
  if (!world_ || !game::GameController::Instance) {
    err << "direct battle: the battle scene is not open\n";
    return kFailure;
  }
  engine::World::CurrentScope running(*world_);
  if (!PlaceArmy(false, err) || !PlaceArmy(true, err)) return kFailure;
  playAt_ = world_->clock().time;
  game::GameController::Instance->OnBattlePlay();
  if (!GameModel::battleStarted) {
    err << "direct battle: the battle did not start\n";
    return kFailure;
  }
  // Play brings the level's own enemy army; its spawn points go before they start, so the enemy
  // side is exactly the block placed here.
  for (game::EnemySpawnPoint* point : world_->FindObjectsOfType<game::EnemySpawnPoint>(true)) {
    point->gameObject().SetActive(false);
    world_->Destroy(&point->gameObject());
  }
  return kOk;
}

bool DirectBattle::PlaceArmy(bool enemy, std::ostream& err) {
  std::vector<std::shared_ptr<const engine::Template>> templates;
  for (const std::string& kind : options_.kinds) templates.push_back(engine::Resources::Load<engine::Template>(kind));
  const auto& nav = world_->Module<engine::NavMesh>();
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(options_.perSide)))));
  const float front = enemy ? kEnemyFront : kPlayerFront;
  const float away = enemy ? 1.f : -1.f;
  const engine::Quaternion facing = engine::math::Euler(0, enemy ? -90.f : 90.f, 0);
  auto& spawns = enemy ? enemySpawns_ : playerSpawns_;
  // Ranks fill front first; places the field's scenery covers are skipped, so the block grows
  // deeper until it holds the whole army (a rank may end short; the field is far larger).
  const int maxPlaces = 4 * options_.perSide + 4 * columns;
  for (int place = 0; place < maxPlaces && static_cast<int>(spawns.size()) < options_.perSide; ++place) {
    const int rank = place / columns, column = place % columns;
    const Vector3 at(front + away * options_.spacing * static_cast<float>(rank), kGroundHeight,
                     options_.spacing * (static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1)));
    engine::NavMeshHit hit;
    if (!nav.SamplePosition(at, kOnFieldDistance, hit) || std::hypot(hit.position.x - at.x, hit.position.z - at.z) > 0.1f)
      continue;
    const size_t n = spawns.size();
    const auto& tmpl = templates[n % templates.size()];
    engine::GameObject* unit = engine::Instantiate(*tmpl, hit.position, enemy ? facing : engine::math::Euler(tmpl->root.rotation));
    if (!unit) {
      err << "direct battle: '" << options_.kinds[n % templates.size()] << "' gave no unit\n";
      return false;
    }
    auto* body = unit->GetComponent<game::BaseCharacter>();
    if (enemy) {
      // As the enemy's spawn points make their units.
      if (auto* soldier = dynamic_cast<game::Character*>(body)) soldier->SetIsEnemy();
      else if (body) body->SetIsEnemy();
      unit->name = "Enemy" + unit->name + std::to_string(n);
      unit->tag = "Enemy";
      if (auto* colors = unit->GetComponentInChildren<game::UnitColors>(true)) colors->IsEnemy = true;
      GameModel::RegisterEnemyTroop(&unit->transform());
    } else {
      // As a formation slot places a troop, without the slot and the gold.
      const float r = engine::Random::Value();
      if (body) {
        if (!body->IsTank) unit->transform().SetLocalScale(unit->transform().localScale() * (0.9f + 0.2f * r));
        GameModel::RegisterDeployedUnit(&unit->transform());
      }
      unit->transform().SetEulerAngles({0, 90, 0});
      unit->layer = 2;
    }
    spawns.push_back(hit.position);
  }
  if (static_cast<int>(spawns.size()) < options_.perSide) {
    err << "direct battle: room for only " << spawns.size() << " of " << options_.perSide << " units on the "
        << (enemy ? "enemy" : "player") << " side\n";
    return false;
  }
  return true;
}

}  // namespace varndel
