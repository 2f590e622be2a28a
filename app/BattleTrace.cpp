// The battle report's trace sink.
#include "app/BattleTrace.h"

#include <cctype>
#include <cstdio>

#include "engine/core/StateCodec.h"
#include "game/battle/GameModel.h"
#include "game/battle/UnitType.h"
#include "game/units/BaseCharacter.h"

namespace varndel {

using game::GameModel;

namespace {

// Keeps a record of the units in a battle and writes its events as JSON lines. Attach hooks the
// order and outcome events, while Poll, called after each frame, compares both sides' troop lists
// with the known units: See adds new ones, Alive decides who has died, and changed targets are
// noted. All lines go through Write, which stamps them with the time of the latest Poll. Without
// an output stream the tallies and the outcome are still kept, and Living, Fielded and Deaths read
// them.
std::string Quote(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      q += buf;
    } else {
      q += c;
    }
  }
  return q + "\"";
}

std::string Fixed(double v, int digits) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// Holds its own address, a value no other object shares, so the handlers can be added and removed
// under it.
const void* const kKey = &kKey;

}  // namespace

// The events are static and their handlers capture this, so they must be gone before the object
// is. An event added in Attach has to be listed here too.
BattleTrace::~BattleTrace() {
  if (!attached_) return;
  for (engine::Event* e : {&GameModel::onPlayerAttack, &GameModel::onPlayerDefend, &GameModel::onPlayerHalt,
                           &GameModel::onEnemyAttack, &GameModel::onEnemyDefend, &GameModel::onBattleWon,
                           &GameModel::onBattleLost, &GameModel::onBattleVoid})
    e->Remove(kKey);
}

void BattleTrace::Attach() {
  attached_ = true;
  // Builds one handler per order. It stores the bare pointers, so side and what must be string
  // literals or live as long as the handler.
  auto order = [this](const char* side, const char* what) {
    return [this, side, what] { Write("order", "\"side\": \"" + std::string(side) + "\", \"order\": \"" + what + "\""); };
  };
  GameModel::onPlayerAttack.Add(kKey, order("player", "attack"));
  GameModel::onPlayerDefend.Add(kKey, order("player", "defend"));
  GameModel::onPlayerHalt.Add(kKey, order("player", "halt"));
  GameModel::onEnemyAttack.Add(kKey, order("enemy", "attack"));
  GameModel::onEnemyDefend.Add(kKey, order("enemy", "defend"));
  GameModel::onBattleWon.Add(kKey, [this] {
    outcome_ = "victory";
    Write("outcome", "\"result\": \"victory\"");
  });
  GameModel::onBattleVoid.Add(kKey, [this] {
    outcome_ = "no enemy";
    Write("outcome", "\"result\": \"no enemy\"");
  });
  GameModel::onBattleLost.Add(kKey, [this] {
    outcome_ = "defeat";
    Write("outcome", "\"result\": \"defeat\"");
  });
}

// The fields go out as they are, so callers must pass valid JSON with strings already quoted.
// Events raised during a frame carry the time of the Poll before it.
void BattleTrace::Write(const std::string& event, const std::string& fields) {
  if (!out_) return;
  *out_ << "{\"t\": " << Fixed(time_, 3) << ", \"event\": " << Quote(event);
  if (!fields.empty()) *out_ << ", " << fields;
  *out_ << "}\n";
}

std::string BattleTrace::KindOf(const std::string& objectName, bool enemy) {
  std::string k = objectName;
  const std::string clone = "(Clone)";
  if (k.size() >= clone.size() && k.compare(k.size() - clone.size(), clone.size(), clone) == 0)
    k.erase(k.size() - clone.size());
  if (enemy && k.rfind("Enemy", 0) == 0 && k.size() > 5) {
    // "Enemy" + kind + count: the longest kind name that starts the rest, so "M3A3" keeps its digits.
    const std::string rest = k.substr(5);
    std::string best;
    for (const std::string& name : EnumNames(game::UnitType{}))
      if (name.size() > best.size() && rest.rfind(name, 0) == 0) best = name;
    if (!best.empty()) return best;
    k = rest;
  }
  while (!k.empty() && (std::isdigit(static_cast<unsigned char>(k.back())) || k.back() == ' ')) k.pop_back();
  // "Rifleman 2" becomes "Rifleman". A name made only of digits and spaces would end up empty, so
  // the full name is returned instead.
  return k.empty() ? objectName : k;
}

bool BattleTrace::Alive(const Unit& u) const {
  const engine::GameObject* o = u.object.Get();
  if (!o || o->destroyRequested()) return false;
  // A unit that has left its side's list is out of the battle, even while its body lingers (a death
  // clip, or a death off the navigation mesh that leaves lives above 0).
  const auto& list = u.side == "enemy" ? GameModel::enemyTroops : GameModel::PlayerTroops;
  bool listed = false;
  for (const auto& t : list) listed |= t && &t->gameObject() == o;
  if (!listed) return false;
  // A unit that has not started yet counts as alive whatever its lives say, as they may not be set
  // up yet. Without a BaseCharacter, being listed is enough.
  if (const auto* body = o->GetComponent<game::BaseCharacter>()) return body->lives > 0 || !body->started();
  return true;
}

// A known living unit is written as its bare id, and anything else as its quoted object name, so a
// reader can tell the two apart.
std::string BattleTrace::Name(const engine::Transform* t) const {
  if (!t) return "null";
  auto it = index_.find(&t->gameObject());
  if (it != index_.end()) return std::to_string(units_[it->second].id);
  return Quote(t->gameObject().name);
}

void BattleTrace::See(const engine::Ref<engine::Transform>& ref, const std::string& side) {
  const engine::Transform* t = ref.Get();
  if (!t || index_.count(&t->gameObject())) return;
  // The id equals the position in units_, which never shrinks; Name and Poll rely on that match.
  Unit u{static_cast<int>(units_.size()), side, KindOf(t->gameObject().name, side == "enemy"), &t->gameObject(), {}};
  index_[&t->gameObject()] = units_.size();
  units_.push_back(u);
  const engine::Vector3 p = t->position();
  Write("spawn", "\"unit\": " + std::to_string(u.id) + ", \"side\": " + Quote(side) + ", \"kind\": " + Quote(u.kind) +
                     ", \"x\": " + Fixed(p.x, 2) + ", \"z\": " + Fixed(p.z, 2));
}

void BattleTrace::Poll(double time) {
  time_ = time;
  if (world_ && out_ && world_->clock().frameCount >= nextStateFrame_) {
    const int64_t frame = world_->clock().frameCount;
    // Rounds up to the next multiple of kStateEvery, so frame 130 gives 180 and two runs hash on
    // the same frames even if a poll comes late.
    nextStateFrame_ = (frame / kStateEvery + 1) * kStateEvery;
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(engine::HashWorldState(*world_)));
    Write("state", "\"frame\": " + std::to_string(frame) + ", \"hash\": \"" + hash + "\"");
  }
  // New units are taken in before targets are looked at, so a target that has just appeared
  // already has an id.
  for (const auto& t : GameModel::PlayerTroops) See(t, "player");
  for (const auto& t : GameModel::enemyTroops) See(t, "enemy");
  for (Unit& u : units_) {
    if (!u.alive) continue;
    if (!Alive(u)) {
      u.alive = false;
      // The address may be reused by a later object, which See would take for a known unit if the
      // entry stayed.
      for (auto it = index_.begin(); it != index_.end(); ++it)
        if (it->second == static_cast<size_t>(u.id)) {
          index_.erase(it);
          break;
        }
      Write("death", "\"unit\": " + std::to_string(u.id) + ", \"side\": " + Quote(u.side) + ", \"kind\": " + Quote(u.kind));
      continue;
    }
    const auto* body = u.object->GetComponent<game::BaseCharacter>();
    if (!body) continue;
    const engine::Transform* target = body->currentTarget.Get();
    // Losing a target writes no line but is remembered, so picking the same one again is written
    // anew.
    if (target != u.lastTarget.Get()) {
      u.lastTarget = body->currentTarget;
      if (target) Write("target", "\"unit\": " + std::to_string(u.id) + ", \"target\": " + Name(target));
    }
  }
}

std::map<std::string, int> BattleTrace::Living(const std::string& side) const {
  std::map<std::string, int> out;
  for (const Unit& u : units_)
    if (u.side == side && u.alive) ++out[u.kind];
  return out;
}

std::map<std::string, int> BattleTrace::Fielded(const std::string& side) const {
  std::map<std::string, int> out;
  for (const Unit& u : units_)
    if (u.side == side) ++out[u.kind];
  return out;
}

int BattleTrace::Deaths(const std::string& side) const {
  int n = 0;
  for (const Unit& u : units_)
    if (u.side == side && !u.alive) ++n;
  return n;
}

}  // namespace varndel
