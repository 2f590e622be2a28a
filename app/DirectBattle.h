// An army battle of any size with the game's own troops, placed straight onto the battlefield
// instead of through the formation slots, which bound what a player can field: the battle scene as a
// player reaches it, then both armies in blocks facing each other across the field, then play. The
// scale benchmark measures it; every unit is a real troop that decides, searches, shoots and dies.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace varndel {

class Player;
class PrivateStore;

struct DirectBattleOptions {
  int perSide = 50;   ///< units on each side
  uint64_t seed = 1;  ///< the world's random stream
  int level = 5;      ///< stored level: decides the battlefield and the game's tuning
  /// Troop templates, taken in turn along each rank, the same on both sides: melee and ranged.
  std::vector<std::string> kinds{"Troops/Swordsman", "Troops/Pistolman", "Troops/Archer", "Troops/Rifleman"};
  float spacing = 2.5f;  ///< metres between neighbours in a block
};

class DirectBattle {
 public:
  explicit DirectBattle(DirectBattleOptions options);
  ~DirectBattle();
  DirectBattle(const DirectBattle&) = delete;
  DirectBattle& operator=(const DirectBattle&) = delete;

  /// Loads the battle scene and brings it to where a player would place troops. kOk, or an exit
  /// code with why on `err`. Call once, then Play.
  int Enter(std::ostream& err);
  /// Places both armies and presses play. kOk, or an exit code with why on `err`.
  int Play(std::ostream& err);
  /// One frame of the battle (1/60 s of wall-clock frame time, scaled by the battle's speed).
  void Frame();

  /// Units placed on a side; less than asked only where the field has no room.
  int placed(bool enemy) const { return static_cast<int>((enemy ? enemySpawns_ : playerSpawns_).size()); }
  /// Where each unit of a side stood at play, in placing order.
  const std::vector<engine::Vector3>& spawns(bool enemy) const { return enemy ? enemySpawns_ : playerSpawns_; }
  /// Units of a side still fighting.
  int alive(bool enemy) const;
  /// One side has no unit left.
  bool decided() const { return alive(false) == 0 || alive(true) == 0; }
  /// Battle seconds (scaled) since play.
  double battleTime() const;
  /// Warnings and errors the game logged during the battle (the rest of its log is dropped).
  const std::vector<std::string>& problems() const { return problems_; }

  engine::World& world() { return *world_; }

 private:
  bool PlaceArmy(bool enemy, std::ostream& err);

  DirectBattleOptions options_;
  std::unique_ptr<PrivateStore> store_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<Player> player_;
  std::vector<engine::Vector3> playerSpawns_, enemySpawns_;
  std::vector<std::string> problems_;
  engine::Debug::Sink previousSink_;
  bool sinkSet_ = false;
  double playAt_ = 0;
};

}  // namespace varndel
