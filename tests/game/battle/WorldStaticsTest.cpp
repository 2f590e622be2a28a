// Battles one after another in one process: the second world starts with fresh per-battle statics
// (instances, the army's selection mode, the touch panel's flags, the enemy's gold), while what
// lives for the whole process (the game model, the castle battle's kill count and outcome flags,
// the once-per-process start log) keeps its value.
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineTypes.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "game/GameTypes.h"
#include "game/battle/CharacterManager.h"
#include "game/battle/EnemySpawner.h"
#include "game/battle/GameController.h"
#include "game/battle/GameModel.h"
#include "game/battle/Manager.h"
#include "game/battle/Mobile.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

testing_support::TypesRegistration reg{RegisterEngineTypes, RegisterGameTypes};

struct WorldStaticsTest : ::testing::Test {
  WorldStaticsTest() { ResetStatics(); }
  ~WorldStaticsTest() override { ResetStatics(); }
};

TEST_F(WorldStaticsTest, ASecondWorldStartsFreshWhileTheProcessWideModelKeepsItsValue) {
  auto first = std::make_unique<World>(1);
  Manager::StartMenu = first->CreateObject("Start panel");
  CharacterManager::target = first->CreateObject("target");
  CharacterManager::selectionMode = true;
  Mobile::camEnabled = false;
  EnemySpawner::Gold = 3;
  GameModel::gold = 777;
  Manager::enemiesKilled = 4;
  Manager::victory = true;
  GameController::appStartLogged = true;

  // A world alive beside the first (a host and a client in one process) leaves its statics alone.
  { World beside(2); }
  EXPECT_NE(Manager::StartMenu.Get(), nullptr);
  EXPECT_TRUE(CharacterManager::selectionMode);

  first.reset();
  World second(3);
  EXPECT_EQ(Manager::StartMenu, nullptr);
  EXPECT_EQ(CharacterManager::target, nullptr);
  EXPECT_FALSE(CharacterManager::selectionMode);
  EXPECT_TRUE(Mobile::camEnabled);
  EXPECT_EQ(EnemySpawner::Gold, 100);

  EXPECT_EQ(GameModel::gold, 777);
  EXPECT_EQ(Manager::enemiesKilled, 4);
  EXPECT_TRUE(Manager::victory);
  EXPECT_TRUE(GameController::appStartLogged);
}

}  // namespace
