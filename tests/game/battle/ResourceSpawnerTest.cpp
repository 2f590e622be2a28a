// Spawning templates by resource path, and the damage-factor table's lookups and stored form.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/World.h"
#include "game/battle/ResourceSpawner.h"
#include "game/battle/UnitDamageFactorDictionary.h"
#include "support/GameTest.h"
#include "BattleTestTemplates.h"

using namespace engine;
using namespace game;

namespace {

// Checks that a spawned object takes its pose from the call and not from its template, and that a
// table of factors by unit kind is read, refused and written as expected. The fixture's template
// has a moved and turned root, so a stored pose that leaked through would show. The table tests
// need no world: ReadTable passes JSON text through the codec and hands back its error. The last
// test reaches the same codec through a component field, first parsing the object and then
// validating the tree.
struct ResourceSpawnerTest : testing_support::GameTest {
  ResourceSpawnerTest() {
    battle_test::AddTemplate("SpawnerTest/Tilted", R"({"name": "Tilted", "position": [9, 9, 9],
      "rotation": [0, 90, 30], "children": [{"name": "Part", "position": [0, 1, 0]}]})");
  }
};

void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
  EXPECT_LT(math::Angle(a, b), 0.01f) << "rotations differ";
}

TEST_F(ResourceSpawnerTest, SpawnWithRotationPlacesANewActiveRootObject) {
  const Quaternion rot = math::Euler(0, 45, 0);
  GameObject* o = ResourceSpawner::Spawn("SpawnerTest/Tilted", {1, 2, 3}, rot);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name, "Tilted");
  EXPECT_TRUE(o->activeInHierarchy());
  EXPECT_EQ(o->transform().parent(), nullptr);
  EXPECT_EQ(o->transform().position(), Vector3(1, 2, 3));
  ExpectSameRotation(o->transform().rotation(), rot);
  // The children come along, turned with the root.
  Transform* part = o->transform().Find("Part");
  ASSERT_NE(part, nullptr);
  // The part sits one unit up the root's own y axis, and a turn about y leaves that axis upright:
  // (1, 2, 3) + (0, 1, 0) = (1, 3, 3). The template's own tilt of 30 would tip the part off this
  // point.
  EXPECT_NEAR(math::Distance(part->position(), Vector3(1, 3, 3)), 0.f, 1e-4f);
}

TEST_F(ResourceSpawnerTest, SpawnWithoutRotationIsUprightWhateverTheTemplateRoot) {
  GameObject* o = ResourceSpawner::Spawn("SpawnerTest/Tilted", {4, 0, -2});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->transform().position(), Vector3(4, 0, -2));
  ExpectSameRotation(o->transform().rotation(), math::Identity());
}

TEST_F(ResourceSpawnerTest, MissingPathLogsAnErrorAndCreatesNothing) {
  // Counted before the call, so an object made and then left behind would show as well as a wrong
  // return value.
  const size_t before = w().objectCount();
  EXPECT_EQ(ResourceSpawner::Spawn("SpawnerTest/Nowhere", {0, 0, 0}), nullptr);
  EXPECT_EQ(w().objectCount(), before);
  EXPECT_TRUE(log.Contains("SpawnerTest/Nowhere")) << "the log names the missing path";
}

// --- Damage factors ---------------------------------------------------------------------------

bool ReadTable(const std::string& json, UnitDamageFactorDictionary& out, std::string& error) {
  // A new context for each read, so an error from an earlier read cannot reach this one.
  FieldContext ctx;
  const bool ok = Codec<UnitDamageFactorDictionary>::Read(Json::parse(json), out, ctx);
  error = ctx.error;
  return ok;
}

TEST(UnitDamageFactorDictionaryTest, LooksUpOnlyTheKindsItLists) {
  UnitDamageFactorDictionary t;
  std::string error;
  ASSERT_TRUE(ReadTable(R"({"keys": ["DarkTankM3A3", "PistolA"], "values": [0.25, 2.5]})", t, error)) << error;
  EXPECT_TRUE(t.Contains(UnitType::DarkTankM3A3));
  EXPECT_FLOAT_EQ(t.Factor(UnitType::DarkTankM3A3), 0.25f);
  EXPECT_FLOAT_EQ(t.Factor(UnitType::PistolA), 2.5f);
  EXPECT_FALSE(t.Contains(UnitType::CSG36));
  EXPECT_FALSE(t.Contains(UnitType::Random)) << "the zero kind is not present by default";
}

TEST(UnitDamageFactorDictionaryTest, EmptyTableGivesNoKindAFactor) {
  // Starts with an entry, so the test also shows that a read replaces the old contents rather than
  // adding to them.
  UnitDamageFactorDictionary t{{UnitType::PistolA, 3.f}};
  std::string error;
  ASSERT_TRUE(ReadTable(R"({"keys": [], "values": []})", t, error)) << error;
  for (int k = 0; k < kUnitTypeCount; ++k) EXPECT_FALSE(t.Contains(static_cast<UnitType>(k))) << k;
}

TEST(UnitDamageFactorDictionaryTest, BadStoredFormsAreLoadErrors) {
  struct Case {
    const char* json;
    // Part of the expected message; a match anywhere in the error is enough, so the text around it
    // may change.
    const char* fragment;
  } cases[] = {
      {R"({"keys": ["PistolA", "CSG36"], "values": [1.5]})", "differ in length"},
      {R"({"keys": ["PistolA"], "values": [1, 2]})", "differ in length"},
      {R"({"keys": ["Dragon"], "values": [1]})", "keys: [0] unknown value 'Dragon'"},
      {R"({"keys": ["PistolA"], "values": ["x"]})", "values: [0]"},
      {R"({"keys": ["PistolA", "PistolA"], "values": [1, 2]})", "'PistolA' is listed twice"},
      {R"({"keys": [], "values": [], "extra": 1})", "unknown field 'extra'"},
      {R"([1, 2])", "expected an object"},
  };
  for (const auto& c : cases) {
    UnitDamageFactorDictionary t;
    std::string error;
    EXPECT_FALSE(ReadTable(c.json, t, error)) << c.json;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << " gave: " << error;
  }
}

TEST(UnitDamageFactorDictionaryTest, WritesParallelListsInKindOrderAndReadsThemBack) {
  // Listed out of kind order: the writer has to put MechDarkA first and move 0.5 along with it.
  // Both factors are exact in binary, so plain equality holds after the round trip.
  const UnitDamageFactorDictionary t{{UnitType::PistolA, 2.f}, {UnitType::MechDarkA, 0.5f}};
  const Json j = Codec<UnitDamageFactorDictionary>::Write(t);
  EXPECT_EQ(j, Json::parse(R"({"keys": ["MechDarkA", "PistolA"], "values": [0.5, 2.0]})"));
  UnitDamageFactorDictionary back;
  std::string error;
  ASSERT_TRUE(ReadTable(j.dump(), back, error)) << error;
  EXPECT_EQ(back.entries(), t.entries());
}

}  // namespace

namespace {

struct DamageTableHolder : engine::Component {
  UnitDamageFactorDictionary _unitDamageFactors;
  static void Reflect(engine::Reflector<DamageTableHolder>& r) {
    // The name has to match the key in the JSON below and the text sought in the error.
    r.Field("_unitDamageFactors", &DamageTableHolder::_unitDamageFactors);
  }
};

TEST(UnitDamageFactorDictionaryTest, TemplateLoadErrorNamesTheField) {
  // Registered before the first parse because the JSON names the component by this string.
  engine::TypeRegistry::Instance().Register<DamageTableHolder>("DamageTableHolder");
  // Either stage can refuse the description: a parse failure returns at once, and the tree is
  // validated only after a successful parse.
  auto check = [](const std::string& json, std::string& error) {
    engine::ObjectDesc d;
    if (!engine::ParseObjectDesc(engine::Json::parse(json), d, "Units/Test", "", "", error)) return false;
    return engine::ValidateTree({&d}, {""}, "Units/Test", error);
  };
  std::string error;
  EXPECT_TRUE(check(R"({"name": "Soldier", "components": [{"type": "DamageTableHolder",
      "_unitDamageFactors": {"keys": ["CSRPG"], "values": [4]}}]})", error)) << error;
  EXPECT_FALSE(check(R"({"name": "Soldier", "components": [{"type": "DamageTableHolder",
      "_unitDamageFactors": {"keys": ["CSRPG", "CSG36"], "values": [4]}}]})", error));
  EXPECT_NE(error.find("_unitDamageFactors"), std::string::npos) << error;
  EXPECT_NE(error.find("differ in length"), std::string::npos) << error;
}

}  // namespace
