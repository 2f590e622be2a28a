// Templates and scenes: parents with overrides, nested instances, handle paths, load errors that
// name file, object and field, and scene loads with kept objects.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Loads templates and scenes from JSON files in a data folder beside this source and checks the
// objects built from them. The component types are registered by name so that the files can refer
// to them, and their Reflect functions list the fields a file may set. The fixture points the
// shared resource root at the data folder while a test runs and puts the shipped root back
// afterwards. Good data is judged by the built objects, bad data by the text of the error.
enum class Weight { Light, Heavy };
VARNDEL_ENUM_NAMES(Weight, "Light", "Heavy")

class TestBar : public Component {};

class TestUnit : public Component {
 public:
  int lives = 1;
  float speed = 1;
  Weight kind = Weight::Light;
  Ref<TestBar> healthBar;
  AssetRef<Template> projectile;
  static void Reflect(Reflector<TestUnit>& r) {
    // These strings are the field names used in the data files and quoted in load errors. A name
    // that is not listed, such as 'lifes', makes the load fail.
    r.Field("lives", &TestUnit::lives)
        .Field("speed", &TestUnit::speed)
        .Field("kind", &TestUnit::kind)
        .Field("healthBar", &TestUnit::healthBar)
        .Field("projectile", &TestUnit::projectile);
  }
};

class TestSquad : public Component {
 public:
  Ref<GameObject> leader;
  Ref<TestUnit> leaderUnit;
  // Notes whether the handle already led to an object when Awake ran. Reading the handle after
  // creation could not show whether it was filled in time.
  bool leaderSeenInAwake = false;
  void Awake() override { leaderSeenInAwake = static_cast<bool>(leader); }
  static void Reflect(Reflector<TestSquad>& r) {
    r.Field("leader", &TestSquad::leader).Field("leaderUnit", &TestSquad::leaderUnit);
  }
};

class TestKeeper : public Component {
 public:
  void Awake() override { gameObject().KeepOnLoad(); }
};

void RegisterTestTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<TestBar>("TestBar");
  r.Register<TestUnit>("TestUnit");
  r.Register<TestSquad>("TestSquad");
  r.Register<TestKeeper>("TestKeeper");
}
// A namespace-scope object, so its constructor is handed the function before main runs the tests.
testing_support::TypesRegistration reg{RegisterTestTypes};

struct TemplateTest : testing_support::WorldTest {
  // The folder is found from __FILE__, so if the compiler was given a relative path, the tests
  // must run from a matching working directory.
  TemplateTest() { Resources::SetRoot(std::filesystem::path(__FILE__).parent_path() / "data"); }
  // The root is one setting for the whole process; left as it was, later tests would search the
  // data folder.
  ~TemplateTest() override { Resources::SetRoot(VARNDEL_ASSET_DIR); }
};

TEST_F(TemplateTest, ParentWithOverridesMergesComponentsAndChildren) {
  auto t = Resources::Load<Template>("Test/Derived");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t, Vector3(1, 2, 3), math::Identity());
  EXPECT_EQ(go->name, "Derived");
  EXPECT_EQ(go->tag, "Enemy");
  EXPECT_EQ(go->layer, 8);
  EXPECT_EQ(go->transform().position(), Vector3(1, 2, 3));
  auto* unit = go->GetComponent<TestUnit>();
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->lives, 25);
  EXPECT_FLOAT_EQ(unit->speed, 2.5f);
  EXPECT_EQ(unit->kind, Weight::Heavy);
  ASSERT_TRUE(unit->healthBar);
  // The handle must lead to the bar inside this very instance, which is why the path is followed
  // from the instance's own transform.
  EXPECT_EQ(&unit->healthBar->transform(), go->transform().Find("Health/Bar"));
  EXPECT_FALSE(go->transform().Find("Health")->gameObject().activeSelf());
  Transform* gun = go->transform().Find("Gun");
  ASSERT_TRUE(gun);
  EXPECT_FALSE(gun->gameObject().GetComponent<TestBar>()->enabled());
  ASSERT_TRUE(unit->projectile);
  // An asset reference gives the template itself, not an object built from it, so the name is read
  // from the template's root description.
  EXPECT_EQ(unit->projectile->root.name, "Base");
}

TEST_F(TemplateTest, NestedInstanceResolvesPathsFromItsOwnRoot) {
  auto t = Resources::Load<Template>("Test/Nested");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  auto* squad = go->GetComponent<TestSquad>();
  Transform* leader = go->transform().Find("Leader");
  ASSERT_TRUE(leader);
  EXPECT_EQ(squad->leader.Get(), &leader->gameObject());
  EXPECT_TRUE(squad->leaderSeenInAwake) << "handles are resolved before awake";
  ASSERT_TRUE(squad->leaderUnit);
  EXPECT_EQ(squad->leaderUnit->lives, 99);
  // The leader's own path Health/Bar starts at Leader, although Leader sits inside another
  // template's tree.
  EXPECT_EQ(&squad->leaderUnit->healthBar->transform(), leader->Find("Health/Bar"));
  // Two instances are independent.
  GameObject* second = Instantiate(*t);
  EXPECT_NE(second->GetComponent<TestSquad>()->leader.Get(), squad->leader.Get());
}

TEST_F(TemplateTest, InstanceUnderAParentRunsItsCallbacks) {
  auto t = Resources::Load<Template>("Test/Nested");
  ASSERT_TRUE(t);
  GameObject* holder = w().CreateObject("holder");
  GameObject* go = Instantiate(*t, &holder->transform());
  EXPECT_EQ(go->transform().parent(), &holder->transform());
  EXPECT_TRUE(go->GetComponent<TestSquad>()->leaderSeenInAwake) << "awake ran, after handles were resolved";
  // Awake has run inside Instantiate, but Start waits for a frame, so started() is asked only
  // after a step.
  w().Step();
  EXPECT_TRUE(go->GetComponent<TestSquad>()->started());
}

// One broken resource: the path to load and the pieces its error must contain. Only pieces are
// compared, so the wording around them may change.
struct BadCase {
  const char* path;
  std::vector<const char*> mustMention;
};

class TemplateErrorTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateErrorTest, BadDataFailsWithFileObjectAndFieldNamed) {
  const BadCase& c = GetParam();
  std::string error;
  EXPECT_FALSE(Resources::TryLoad<Template>(c.path, error));
  for (const char* part : c.mustMention) EXPECT_NE(error.find(part), std::string::npos) << error;
  // And a plain Load does not crash either: it logs and gives none.
  EXPECT_FALSE(Resources::Load<Template>(c.path));
}

// The last case is refused for the form of its path, which climbs out of the root, and so expects
// a message about the path instead of a file name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrorTest,
    ::testing::Values(BadCase{"Test/BadField", {"templates/Test/BadField.json", "'Body'", "'lifes'"}},
                      BadCase{"Test/BadValue", {"BadValue.json", "'lives'", "whole number"}},
                      BadCase{"Test/BadType", {"BadType.json", "NoSuchComponent"}},
                      BadCase{"Test/BadPath", {"BadPath.json", "'healthBar'", "Nowhere/Bar"}},
                      BadCase{"Test/BadTemplateRef", {"BadTemplateRef.json", "'projectile'", "Test/Missing"}},
                      BadCase{"Test/BadEnum", {"BadEnum.json", "'kind'", "Enormous"}},
                      BadCase{"Test/SelfCycle", {"SelfCycle"}},
                      BadCase{"Test/NotJson", {"NotJson.json", "JSON"}},
                      BadCase{"Test/Absent", {"Test/Absent"}},
                      BadCase{"../escape", {"bad resource path"}}));

TEST_F(TemplateTest, SceneLoadsAtEndOfFrameInFileOrderAndKeepsKeptObjects) {
  auto& scenes = w().Module<SceneManager>();
  // LoadNow builds the scene within the call, so its objects can be looked up without a step.
  ASSERT_TRUE(scenes.LoadNow("TestScene"));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "TestScene");
  GameObject* controller = w().Find("Controller");
  GameObject* army = w().Find("Army");
  ASSERT_TRUE(controller && army);
  EXPECT_EQ(army->transform().position(), Vector3(5, 0, 0));
  EXPECT_EQ(controller->GetComponent<TestSquad>()->leader.Get(), &army->transform().Find("Leader")->gameObject());
  EXPECT_EQ(army->GetComponent<TestSquad>()->leader.Get(), &army->transform().Find("Leader")->gameObject());

  // The old scene's objects are about to go, and a handle can tell that where a raw pointer would
  // dangle.
  Ref<GameObject> armyRef(army);
  SceneManager::LoadScene("Other");
  EXPECT_TRUE(armyRef) << "the load waits for the end of the frame";
  w().Step();
  EXPECT_FALSE(armyRef);
  EXPECT_TRUE(w().Find("Keeper"));
  EXPECT_TRUE(w().Find("Lonely"));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Other");

  EXPECT_FALSE(scenes.LoadNow("NoSuchScene"));
  EXPECT_TRUE(log.Contains("NoSuchScene"));
  EXPECT_TRUE(w().Find("Lonely")) << "a failed load changes nothing";
}

}  // namespace
