// Armies placed straight onto the battlefield: 60 units a side, exactly the units placed (the
// level's own army stays out), and a battle that fights.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Cli.h"
#include "app/DirectBattle.h"
#include "game/battle/GameModel.h"

namespace {

TEST(DirectBattleTest, ArmiesLargerThanTheSlotsFightToKills) {
  varndel::DirectBattleOptions options;
  options.perSide = 60;
  options.seed = 4;
  varndel::DirectBattle battle(options);
  std::ostringstream err;
  ASSERT_EQ(battle.Enter(err), varndel::kOk) << err.str();
  ASSERT_EQ(battle.Play(err), varndel::kOk) << err.str();
  EXPECT_EQ(battle.placed(false), 60);
  EXPECT_EQ(battle.placed(true), 60);

  // A second in, before anyone can reach anyone, each side is the block placed and nothing more.
  while (battle.battleTime() < 1) battle.Frame();
  EXPECT_EQ(game::GameModel::enemyTroops.size(), 60u);
  EXPECT_EQ(battle.alive(true), 60);
  EXPECT_EQ(battle.alive(false), 60);

  while (battle.battleTime() < 60 && (battle.alive(false) == 60 || battle.alive(true) == 60)) battle.Frame();
  EXPECT_LT(battle.alive(true), 60) << "no enemy died in " << battle.battleTime() << " s";
  EXPECT_LT(battle.alive(false), 60) << "no player unit died in " << battle.battleTime() << " s";
  EXPECT_TRUE(battle.problems().empty()) << battle.problems().front();
}

TEST(DirectBattleTest, AnUnknownTroopIsAUsageError) {
  varndel::DirectBattleOptions options;
  options.kinds = {"Troops/Swordsman", "Troops/NoSuchTroop"};
  varndel::DirectBattle battle(options);
  std::ostringstream err;
  EXPECT_EQ(battle.Enter(err), varndel::kUsage);
  EXPECT_NE(err.str().find("Troops/NoSuchTroop"), std::string::npos) << err.str();
}

}  // namespace
