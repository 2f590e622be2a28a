// A world fixture that also puts the game model's statics back to their process-start values, so
// each test starts from a fresh process as far as the game can tell.
#pragma once

#include "game/battle/GameModel.h"
#include "support/WorldTest.h"

namespace testing_support {

class GameTest : public WorldTest {
 protected:
  GameTest() { game::GameModel::RestoreProcessStartState(); }
  ~GameTest() override { game::GameModel::RestoreProcessStartState(); }
};

}  // namespace testing_support
