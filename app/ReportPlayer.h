// What the battle reports share: a fresh process's statics and a private preference store for each
// run, and the scripted player that steps frames and presses widgets through the input.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/battle/Troop.h"

namespace varndel {

/// What a battle sounded like, counted from the audio record.
struct SoundCounts {
  int music = 0;       ///< starts of the music
  int shots = 0;       ///< shot, attack and sword sounds
  int explosions = 0;
  int deaths = 0;      ///< splats of dying units
  int other = 0;       ///< buttons, ready and victory sounds
};


/// Everything the game keeps in statics goes back to a fresh process, so each run is the first
/// battle of its own process.
void FreshProcessState();

/// A troop's kind: the name of its template, without the folder.
std::string TroopKind(const game::Troop& t);

/// A throwaway in-memory preference store for the lifetime of the object, so the player's own
/// progress neither changes nor colours a report.
class PrivateStore {
 public:
  PrivateStore();
  ~PrivateStore();
  PrivateStore(const PrivateStore&) = delete;
  PrivateStore& operator=(const PrivateStore&) = delete;

 private:
  std::unique_ptr<engine::PrefsStore> previous_;
};

class Player {
 public:
  Player(engine::World& world, bool realTime) : world_(world), realTime_(realTime) {}

  /// One frame; paced at 60 a wall second in real time.
  void Frame();
  void Frames(int n);
  /// Steps until `done` or `maxFrames` frames; whether `done` holds.
  bool Until(const std::function<bool()>& done, int maxFrames);
  /// A press and release at `p` (pixels), as a finger or mouse would, then a frame to settle.
  void Click(engine::Vector2 p);
  /// Clicks the middle of a widget once nothing lies over it (a fade or an overlay still showing);
  /// false when it is hidden or stays covered.
  bool ClickObject(const engine::GameObject* o, int maxFrames = 300);

  SoundCounts sounds;

 private:
  engine::World& world_;
  bool realTime_;
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
  uint64_t soundsSeen_ = 0;
};

}  // namespace varndel
