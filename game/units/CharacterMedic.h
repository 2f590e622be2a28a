// The medic: the engineer's behaviour turned to wounded foot units of its own side, healed up to
// twice their start lives; it never falls back from an opponent.
#pragma once

#include "game/units/CharacterEngie.h"

namespace game {

class CharacterMedic : public CharacterEngie {
 public:
  static void Reflect(engine::Reflector<CharacterMedic>& r) { (void)r; }

 protected:
  void FindWork() override { findCurrentOpponentMedic(); }
  bool RetreatsFromOpponents() const override { return false; }
  bool WorkDone(const BaseCharacter& unit) const override { return unit.lives > 2 * unit.startLives; }
  bool IdleWakesFor(const BaseCharacter& unit) const override { return !unit.IsTank; }
};

}  // namespace game
