// Shared fixture of the animation tests: clip sets built from inline JSON, and a receiver
// component that records the clip events it gets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"
#include "engine/core/World.h"
#include "support/WorldTest.h"

namespace anim_test {

struct Received {
  std::string method;
  std::string arg;  // the argument as text ("" for none)
  int64_t frame;
};

/// Records every clip event; some methods act on the player to test re-entrancy.
class Receiver : public engine::Component {
 public:
  std::vector<Received> got;
  /// Every event any receiver got, in order; it outlives receivers that destroy themselves.
  static std::vector<Received> journal;
  void Hit() { Note("Hit", ""); }
  void Step(int n) { Note("Step", std::to_string(n)); }
  void Scale(float f) { Note("Scale", std::to_string(f)); }
  void Say(std::string s) { Note("Say", s); }
  void Die();
  void DieNow();
  void Freeze();
  void DropPlayer();
  static void Reflect(engine::Reflector<Receiver>& r);

 private:
  void Note(const std::string& m, const std::string& a) {
    got.push_back({m, a, engine::World::Current().clock().frameCount});
    journal.push_back(got.back());
  }
};

/// Parses `json` as the clip set at `path` and adds it to the resources; fails the test on error.
std::shared_ptr<engine::ClipSet> AddSet(const std::string& path, const std::string& json);

enum class PlayerKind { Clip, Animator };
std::string KindName(PlayerKind kind);

/// Adds a player of `kind` over the clip set at `path`, playing its first clip at `speed`.
engine::ClipPlayer* AddPlayer(engine::GameObject& go, PlayerKind kind, const std::string& path, float speed = 1);

int Count(const std::vector<Received>& got, const std::string& method);

}  // namespace anim_test
