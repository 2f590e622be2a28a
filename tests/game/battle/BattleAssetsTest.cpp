// The army battle's shipped data: every enemy army and the battle, colour-selection and loading
// scenes load; armies grow with the level; the colour selection passes through to the battle.
#include <gtest/gtest.h>
#include "engine/core/JsonCodec.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "game/battle/EnemySpawnPoint.h"
#include "game/battle/GameController.h"
#include "game/battle/GameModel.h"
#include "game/battle/UnitsRegistry.h"
#include "game/campaign/ColorSelectController.h"
#include "game/presentation/MaterialsSettings.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

struct BattleAssetsTest : testing_support::GameTest {
};

// Units a point with keep chance `chance` is expected to field at `level` (0 to 30): its spawn call
// keeps the point with that chance, and from level 21 a second call (requested when a draw in
// [0, 1] exceeds 0.004 x the level) fields one more unit only if its own draw keeps the point too.
double ExpectedUnits(double chance, int level) {
  return level >= 21 ? chance + (1 - 0.004 * level) * chance * chance : chance;
}

TEST_F(BattleAssetsTest, EnemyArmiesLoadAndGrowWithTheLevel) {
  double previousExpected = 0;
  for (int level = 0; level <= 28; ++level) {
    const std::string path = "EnemyArmies/EnemyArmyLevel" + std::to_string(level);
    std::string error;
    auto army = Resources::TryLoad<Template>(path, error);
    ASSERT_TRUE(army) << error;
    double expected = 0;
    bool alwaysFields = false;
    for (const ObjectDesc& point : army->root.children) {
      ASSERT_EQ(point.components.size(), 1u) << path;
      EXPECT_EQ(point.components[0].type->name, "EnemySpawnPoint");
      const double chance = point.components[0].fields->value("_chanceA", 0.5);
      expected += ExpectedUnits(chance, level);
      alwaysFields |= chance >= 1;
      EXPECT_NEAR(point.rotation.y, -90, 1e-3) << "points face the player";
    }
    EXPECT_TRUE(alwaysFields) << path << ": one point always fields a unit, so no battle is won by default";
    EXPECT_GT(expected, previousExpected) << path << ": the expected army grows with the level";
    previousExpected = expected;
  }
}

TEST_F(BattleAssetsTest, EveryLevelsArmyFieldsAUnitWhateverTheSeed) {
  // Every kind an enemy roster can pick has its template, so no pick is skipped...
  UnitsRegistry::Init();
  for (const auto& roster : {UnitsRegistry::EasyUnits, UnitsRegistry::EasyUnitsTanks, UnitsRegistry::MediumUnits,
                             UnitsRegistry::HardUnits})
    for (UnitType kind : *roster)
      EXPECT_TRUE(Resources::Exists<Template>(UnitTemplatePath(kind))) << UnitTemplatePath(kind);
  // ...and the shipped armies, spawned for real over many seeds, always field someone (a light
  // stand-in unit keeps it quick; the removal draws are the army's own).
  auto light = std::make_shared<Template>();
  std::string error;
  ASSERT_TRUE(ParseObjectDesc(Json::parse(R"({"name": "Stand-in", "components": [{"type": "BaseCharacter"}]})"),
                              light->root, "stand-in", "", "", error))
      << error;
  for (int level = 0; level <= 28; ++level) {
    Prefs::SetInt(GameModel::LEVEL, level);
    auto army = Resources::Load<Template>("EnemyArmies/EnemyArmyLevel" + std::to_string(level));
    ASSERT_TRUE(army);
    Resources::Add<Template>(UnitTemplatePath(UnitType::DarkTankM3A3), light);
    UnitsRegistry::CurrentUnits = std::make_shared<const std::vector<UnitType>>(std::vector{UnitType::DarkTankM3A3});
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      w().SetRandom(std::make_unique<SeededRandom>(seed * 7919 + static_cast<uint64_t>(level)));
      GameModel::enemyTroops.clear();
      GameObject* spawned = Instantiate(*army, Vector3(100, 0, 0), math::Identity());
      Frames(12);  // every point spawns within 0.1 s
      EXPECT_FALSE(GameModel::enemyTroops.empty()) << "level " << level << ", seed " << seed;
      for (const auto& unit : GameModel::enemyTroops)
        if (Transform* t = unit.Get()) w().DestroyImmediate(&t->gameObject());
      if (spawned) w().DestroyImmediate(spawned);
    }
    Resources::ClearCache();
  }
  UnitsRegistry::CurrentUnits = nullptr;
}

TEST_F(BattleAssetsTest, ScenesLoad) {
  for (const char* scene : {"Game", "ColorSelect", "Empty"}) {
    std::string error;
    EXPECT_TRUE(Resources::TryLoad<Scene>(scene, error)) << error;
  }
}

TEST_F(BattleAssetsTest, ColourSelectionSceneSetsNonCyanColoursAndPassesThrough) {
  Prefs::SetInt("PLAYER_COLOR", 1);
  Prefs::SetInt("PLAYER_COLOR_SET", 1);
  auto& scenes = w().Module<SceneManager>();
  ASSERT_TRUE(scenes.LoadNow("ColorSelect"));
  const MaterialsSettings* tables = w().FindObjectOfType<MaterialsSettings>();
  ASSERT_NE(tables, nullptr);
  for (const Color& c : tables->UIColorBGGanels)
    EXPECT_NE(c, Color::Cyan()) << "a cyan panel colour would send every battle back to the selection";
  ASSERT_GT(tables->UIColorBGGanels.size(), 1u);
  const Color chosen = tables->UIColorBGGanels[1];
  Frames(1);  // the pass-through loads the battle, and the tables go with the selection scene
  EXPECT_EQ(GameModel::uiPanelColor, chosen);
  EXPECT_EQ(scenes.activeScene(), "Game");
}

TEST_F(BattleAssetsTest, StoredValuesOutsideTheirRangeNeverLoopOrOverflow) {
  struct Case {
    int color;
    int level;
  };
  for (const Case c : {Case{99, 1}, Case{-1, 2147483647}, Case{1, -5}}) {
    Prefs::SetInt("PLAYER_COLOR", c.color);
    Prefs::SetInt("PLAYER_COLOR_SET", 1);
    Prefs::SetInt("LEVEL", c.level);
    auto& scenes = w().Module<SceneManager>();
    int loads = 0;
    scenes.AddLoadedListener(this, [&](const std::string&) { ++loads; });
    ASSERT_TRUE(scenes.LoadNow("Game"));
    Frames(240);
    scenes.RemoveLoadedListener(this);
    const bool knownColor = c.color == 1;
    // An unknown colour waits at the selection for the player; a known one plays the battle.
    EXPECT_EQ(scenes.activeScene(), knownColor ? "Game" : "ColorSelect") << c.color;
    EXPECT_LE(loads, knownColor ? 3 : 2) << c.color;
    const int level = GameModel::GetLevel();
    EXPECT_TRUE(level >= 0 && level <= GameModel::kMaxLevel) << c.level;
    if (c.level < 0 || c.level > GameModel::kMaxLevel) {
      EXPECT_EQ(level, 1);
    }
    GameModel::ComputeStartGold();
    EXPECT_GT(GameModel::gold, 0) << c.level;
    GameModel::RestoreProcessStartState();
    GameController::ResetStatics();
    ColorSelectController::ResetStatics();
  }
}

TEST_F(BattleAssetsTest, LoadingSceneGoesOnToTheBattle) {
  auto& scenes = w().Module<SceneManager>();
  GameModel::uiPanelColor = Color{0.5f, 0.1f, 0.1f, 1};
  ASSERT_TRUE(scenes.LoadNow("Empty"));
  Frames(1);
  EXPECT_EQ(scenes.activeScene(), "Game");
  Frames(1);
  EXPECT_NE(GameController::Instance.Get(), nullptr);
}

}  // namespace
