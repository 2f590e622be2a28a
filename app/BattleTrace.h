// The battle report's trace sink: watches the game model's events and unit lists each frame and
// writes every battle event (orders, spawns, target choices, deaths, the outcome) as JSON lines,
// and the world's state hash every kStateEvery frames, so two runs can be compared frame by frame.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace varndel {

class BattleTrace {
 public:
  /// `out` may be null: the trace then only keeps the unit tallies the report needs.
  explicit BattleTrace(std::ostream* out) : out_(out) {}
  ~BattleTrace();
  BattleTrace(const BattleTrace&) = delete;
  BattleTrace& operator=(const BattleTrace&) = delete;

  static constexpr int64_t kStateEvery = 60;  ///< frames between two state hash lines

  /// Subscribes to the game model's order and outcome events.
  void Attach();
  /// The world whose state hash the trace writes; it must outlive the polls.
  void Watch(const engine::World& world) { world_ = &world; }
  /// Looks at both sides' lists for new units, deaths and new targets; `time` is battle seconds.
  void Poll(double time);
  /// Writes one event line: {"t": time, "event": name, ...fields}.
  void Write(const std::string& event, const std::string& fields = "");

  /// Units still alive on a side ("player" or "enemy"), by kind.
  std::map<std::string, int> Living(const std::string& side) const;
  /// Every unit a side fielded, by kind, living or not.
  std::map<std::string, int> Fielded(const std::string& side) const;
  int Deaths(const std::string& side) const;
  const std::string& outcome() const { return outcome_; }

  /// The kind of a unit from its object name: without an "Enemy" prefix, a "(Clone)" suffix or trailing digits.
  static std::string KindOf(const std::string& objectName, bool enemy);

 private:
  struct Unit {
    int id;
    std::string side, kind;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> lastTarget;
    bool alive = true;
  };
  void See(const engine::Ref<engine::Transform>& t, const std::string& side);
  bool Alive(const Unit& u) const;
  std::string Name(const engine::Transform* t) const;

  std::ostream* out_;
  double time_ = 0;
  std::vector<Unit> units_;
  std::map<const engine::Object*, size_t> index_;  // live object -> its entry
  std::string outcome_;
  bool attached_ = false;
  const engine::World* world_ = nullptr;
  int64_t nextStateFrame_ = 0;
};

}  // namespace varndel
