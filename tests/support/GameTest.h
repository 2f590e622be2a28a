// A world fixture that also puts every registered static (the game model's, the managers', the
// services') back to its process-start value, so each test starts from a fresh process as far as
// the game can tell.
#pragma once

#include "engine/core/Statics.h"
#include "game/battle/GameModel.h"
#include "support/WorldTest.h"

namespace testing_support {

class GameTest : public WorldTest {
 protected:
  GameTest() { engine::ResetStatics(); }
  ~GameTest() override { engine::ResetStatics(); }
};

}  // namespace testing_support
