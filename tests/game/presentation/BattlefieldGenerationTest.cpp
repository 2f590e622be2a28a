// Battlefield generation: the draw order of a row's scattering, pavement heights and the back pass,
// one scattering per level, the background kinds, kept and replaced scenery sets, roads and what
// they clear, and the navigation mesh built once around the generated scenery.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/battle/BattleTestTemplates.h"
#include "game/battle/GameModel.h"
#include "game/presentation/BattlefieldNavigation.h"
#include "game/presentation/CreateRoads.h"
#include "game/presentation/ObstacleGeneratorRoot.h"
#include "game/presentation/ObstaclesGenerator.h"
#include "game/presentation/RoadSegment.h"
#include "game/presentation/TerrainVisuals.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

// Generates scenery rows, terrain, roads and a navigation mesh in a test world and checks them
// against scripted random draws. The base fixture swaps in a scripted generator and two small
// templates; a test queues draws, lets the component under test consume them, then compares
// positions, turns, materials or kinds with values worked out by hand. Results depend on the
// sequence of draws, so the queue has to be filled before the call or frame that uses it. Counts
// of leftover and unscripted draws show how much was generated. The terrain and road fixtures
// extend the base with their own builders.
testing_support::TypesRegistration reg{RegisterEngineTypes, RegisterGameTypes};

struct GenerationTest : testing_support::GameTest {
  GenerationTest() {
    // The raw pointer is taken before the move, because the world owns the generator afterwards
    // and `script` only borrows it.
    auto scripted = std::make_unique<ScriptedRandom>();
    script = scripted.get();
    w().SetRandom(std::move(scripted));
    for (const char* name : {"A", "B"})
      battle_test::AddTemplate(std::string("GenTest/") + name,
                               R"({"name": ")" + std::string(name) + R"(", "tag": "RoadItem"})");
    Resources::Add<Scene>("GenEmpty", std::make_shared<Scene>());
  }
  ~GenerationTest() override { Resources::ClearCache(); }

  // With these two templates a template draw of 0 picks A and 1 picks B. Callers set the remaining
  // fields before generation runs.
  ObstaclesGenerator* Row(Vector3 at, Transform* parent = nullptr) {
    GameObject* o = w().CreateObject("Row", parent);
    o->transform().SetPosition(at);
    auto* row = o->AddComponent<ObstaclesGenerator>();
    row->_obstaclesTemplates = {AssetRef<Template>("GenTest/A"), AssetRef<Template>("GenTest/B")};
    return row;
  }
  // Leaves out children already marked for destruction, which stay in the transform's list until
  // the frame ends, so the counts show what survives.
  static std::vector<GameObject*> Children(const Component* c) {
    std::vector<GameObject*> out;
    for (Transform* t : c->transform().children())
      if (!t->gameObject().destroyRequested()) out.push_back(&t->gameObject());
    return out;
  }
  /// Scripts `n` objects whose every draw is `v`.
  void ScriptObjects(int n, int drawsEach, float v) {
    for (int i = 0; i < n * drawsEach; ++i) script->Real(v);
  }
  ScriptedRandom* script = nullptr;
};

TEST_F(GenerationTest, RowScattersInTheDrawOrderAndPlacesTheBackPass) {
  ObstaclesGenerator* row = Row({10, 0, 5});
  row->Count = 3;
  row->_translateRandomY = row->_translateSmallY = row->_random90Degree = true;
  // Front objects: template, r1, r2, r3 (sink), r4 (raise), r5 (turn).
  script->Int(1).Real(0.5f).Real(0.5f).Real(0).Real(1).Real(0.6f);
  script->Int(0).Real(1).Real(0).Real(1).Real(0).Real(0.4f);
  script->Int(0).Real(0).Real(1).Real(0.5f).Real(0.5f).Real(0.5f);
  // Back objects: all draws 0 but the fourth, whose r1 and r4 are 1.
  for (int i = 0; i < 10; ++i) {
    // Giving only the fourth object a spread shows that r1 is multiplied by the index: its x is 10
    // - (10 * 1 * 3 + 4 * 3 + 5) = -37, while an r1 of 0 leaves 10 - (4 * i + 5).
    const float v = i == 3 ? 1.f : 0.f;
    script->Int(0).Real(v).Real(0).Real(0).Real(v).Real(0);
  }
  row->Generate();
  // An empty queue shows that no expected draw was skipped, and zero unscripted draws that none
  // was added; together they pin the draws per object.
  EXPECT_EQ(script->remaining(), 0u);
  EXPECT_EQ(script->unscriptedDraws(), 0);
  const std::vector<GameObject*> made = Children(row);
  ASSERT_EQ(made.size(), 13u);
  // Front object i stands at x = 10 + 10 * r1 * i + 4 * i, z = 5 + 60 * r2 and y = -2 - 2 * r3 +
  // 0.1 * r4. Object 1 has r1 and r3 at 1, hence x 24 and y -4; object 2 has r2 at 1 and both
  // height draws at 0.5, hence z 65 and y -2 - 1 + 0.05 = -2.95.
  struct Expected {
    const char* name;
    Vector3 at;
    bool turned;
  } front[] = {{"B", {10, -1.9f, 35}, true}, {"A", {24, -4, 5}, false}, {"A", {18, -2.95f, 65}, false}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(made[i]->name, front[i].name) << i;
    EXPECT_NEAR(math::Distance(made[i]->transform().position(), front[i].at), 0, 1e-4f) << i;
    // An r5 of 0.6 turns the object by 90 degrees, while 0.4 and 0.5 do not, so the draw has to be
    // strictly above a half.
    EXPECT_NEAR(math::Angle(made[i]->transform().rotation(), math::Identity()), front[i].turned ? 90 : 0, 0.01f) << i;
  }
  for (int i = 0; i < 10; ++i) {
    const Vector3 p = made[3 + i]->transform().position();
    const float r1 = i == 3 ? 1.f : 0.f;
    EXPECT_FLOAT_EQ(p.x, 10 - (10 * r1 * i + 4 * i + 5)) << "back " << i;
    // The raise is a tenth of the front pass's: a draw of 1 adds 0.01 here but 0.1 there. Using r1
    // in place of r4 works because the script gave both the same value.
    EXPECT_FLOAT_EQ(p.y, -2 + 0.01f * r1) << "back " << i;
  }
  EXPECT_EQ(row->generatedCount, 13);
}

TEST_F(GenerationTest, PavementBandAndEmptyFrontPass) {
  // The rows stand at height 7, so 0.25 can come only from the pavement rule; at z 10 the rule
  // does not apply and the object keeps 7.
  struct Case {
    float z;
    float y;
  } cases[] = {{1.8f, 0.25f}, {23.3f, 0.25f}, {10, 7}};
  for (const Case& c : cases) {
    ObstaclesGenerator* row = Row({0, 7, c.z});
    row->Count = 1;
    row->_backAlgo = false;
    row->_usePavement = true;
    row->Generate();
    ASSERT_EQ(Children(row).size(), 1u);
    EXPECT_FLOAT_EQ(Children(row)[0]->transform().position().y, c.y) << c.z;
  }
  ObstaclesGenerator* back = Row({50, 0, 0});
  back->Count = 0;
  ScriptObjects(10, 3, 1);
  back->Generate();
  ASSERT_EQ(Children(back).size(), 10u);
  // With r1 at 1 the first back object sits at 50 - 5 = 45 and later ones further out, so 45 is
  // the largest x allowed. Count 0 empties the front pass alone.
  for (GameObject* o : Children(back)) EXPECT_LE(o->transform().position().x, 45);
}

TEST_F(GenerationTest, MissingTemplatesStopTheRow) {
  ObstaclesGenerator* row = Row({0, 0, 0});
  row->Count = 5;
  // The unset entry gets index 2, so the second object's template draw of 2 hits it after one
  // object has been made.
  row->_obstaclesTemplates.push_back(AssetRef<Template>());
  script->Int(0).Real(0).Real(0).Int(2).Real(0).Real(0);
  row->Generate();
  EXPECT_EQ(Children(row).size(), 1u) << "what came before the unset entry stays; no back pass";
  EXPECT_TRUE(log.Contains("is missing; generation stopped"));
  ObstaclesGenerator* empty = Row({0, 0, 0});
  empty->_obstaclesTemplates.clear();
  empty->Generate();
  EXPECT_TRUE(Children(empty).empty());
  EXPECT_TRUE(log.Contains("no obstacle templates"));
}

TEST_F(GenerationTest, OneScatteringPerLevelUnlessTheRowWasThinned) {
  Prefs::SetInt(GameModel::LEVEL, 4);
  GameObject* set = w().CreateObject("ObstaclesGenerator");
  auto* root = set->AddComponent<ObstacleGeneratorRoot>();
  ObstaclesGenerator* row = Row({0, 0, 0}, &set->transform());
  row->Count = 2;
  row->_backAlgo = false;
  // Two requests in one frame, plus the one from the row's start, have to collapse into a single
  // scattering.
  root->Init();
  root->Init();
  Frames(3);  // the row's own start asks too
  EXPECT_EQ(Children(row).size(), 2u);
  EXPECT_EQ(script->unscriptedDraws(), 6) << "one scattering of two objects, three draws each";
  EXPECT_EQ(row->generatedForLevel, 4);
  EXPECT_TRUE(set->keptOnLoad());

  const std::vector<GameObject*> first = Children(row);
  root->Init();
  Frames(3);
  // Compares pointers rather than counts, because a new scattering would also leave two objects.
  EXPECT_EQ(Children(row), first) << "same level: the row keeps its scenery";

  w().Destroy(first[0]);
  // Lets the destruction finish, so that the row is down to one child of its two when Init looks
  // at it.
  Frames(1);
  root->Init();
  root->Init();
  Frames(3);
  EXPECT_EQ(Children(row).size(), 2u) << "a thinned row scatters again, once";
  EXPECT_EQ(script->unscriptedDraws(), 12);

  Prefs::SetInt(GameModel::LEVEL, 5);
  root->Init();
  EXPECT_EQ(row->generatedForLevel, 5) << "set at the request, not at the scattering";
  Frames(3);
  EXPECT_EQ(script->unscriptedDraws(), 18);
}

TEST_F(GenerationTest, BackgroundKindDraws) {
  // A draw counts as high only above 0.5. High then high gives Buildings and low then high
  // GreyRocksBuildings, both after two draws. When the second is low a third decides: high gives
  // GreyRocks or Hills, depending on the first draw, and low gives HillsBuildings either way.
  struct Case {
    std::vector<float> draws;
    BackgroundType kind;
  } cases[] = {{{0.6f, 0.6f}, BackgroundType::Buildings},
               {{0.6f, 0.5f, 0.6f}, BackgroundType::GreyRocks},
               {{0.6f, 0.4f, 0.5f}, BackgroundType::HillsBuildings},
               {{0.5f, 0.6f}, BackgroundType::GreyRocksBuildings},
               {{0.4f, 0.4f, 0.6f}, BackgroundType::Hills},
               {{0.4f, 0.4f, 0.4f}, BackgroundType::HillsBuildings}};
  for (const Case& c : cases) {
    ScriptedRandom draws;
    for (float v : c.draws) draws.Real(v);
    EXPECT_EQ(TerrainVisuals::DrawBackgroundType(draws), c.kind) << c.draws[0] << " " << c.draws[1];
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(draws.unscriptedDraws(), 0);
  }
}

// Adds scenery sets for two background kinds, found by a path that ends in the kind's name. Each
// has one row of two objects and no back pass, so one scattering takes six draws.
struct TerrainTest : GenerationTest {
  TerrainTest() {
    for (const char* kind : {"Hills", "Buildings"})
      battle_test::AddTemplate(std::string("Game/ObstaclesGenerator") + kind, R"({
        "name": "Set", "components": [{"type": "ObstacleGeneratorRoot"}],
        "children": [{"name": "Row", "components": [{"type": "ObstaclesGenerator", "Count": 2, "_backAlgo": false,
                      "_obstaclesTemplates": ["GenTest/A"]}]}]})");
    Resources::Add<Material>("GenTest/Sand", std::make_shared<Material>("Sand"));
    Resources::Add<Material>("GenTest/Grass", std::make_shared<Material>("Grass"));
  }
  /// A ground that draws material k, its turn (0 to 359 degrees; `turn` is where in that range the
  /// draw falls) and then the background draws.
  TerrainVisuals* Ground(int k, float turn, std::vector<float> kind) {
    GameObject* o = w().CreateObject("Ground");
    auto* renderer = o->AddComponent<MeshRenderer>();
    auto* terrain = o->AddComponent<TerrainVisuals>();
    terrain->_groundMaterials = {AssetRef<Material>("GenTest/Sand"), AssetRef<Material>("GenTest/Grass")};
    terrain->_terrainRenderers = {renderer};
    // Queued values are handed out in order, so they must be scripted as the ground asks for them:
    // material, turn, then kind. It asks when it starts in the next frame, not here.
    script->Int(k).Real(turn);
    for (float v : kind) script->Real(v);
    return terrain;
  }
  ObstaclesGenerator* SetRow() {
    GameObject* set = w().Find(TerrainVisuals::kSetName);
    return set ? set->GetComponentInChildren<ObstaclesGenerator>() : nullptr;
  }
  // The load takes effect in the following frame, which is run here so that the next ground is
  // created in the new scene and not lost with the old one.
  void NextScene() {
    SceneManager::LoadScene("GenEmpty");
    Frames(1);
  }
  const std::vector<float> hills{0.4f, 0.4f, 0.6f}, buildings{0.6f, 0.6f};
};

TEST_F(TerrainTest, KeepsTheSetOfTheSameKindAndReplacesAnother) {
  Prefs::SetInt(GameModel::LEVEL, 4);
  TerrainVisuals* ground = Ground(1, 1, hills);
  Frames(1);
  EXPECT_EQ(ground->GetComponent<MeshRenderer>()->sharedMaterial(), Resources::Load<Material>("GenTest/Grass"));
  // A turn draw of 1 gives 359 degrees, which the Euler conversion may report as -1; the remainder
  // by 360 makes the two count as equal.
  EXPECT_NEAR(std::remainder(math::ToEuler(ground->transform().rotation()).z - 359, 360.f), 0, 0.01f);
  EXPECT_EQ(GameModel::currentBackgroundType, BackgroundType::Hills);
  // The reference follows this one object, so it can tell the kept set from a new one under the
  // same name, and it reads empty once the set is destroyed.
  Ref<GameObject> set = w().Find(TerrainVisuals::kSetName);
  ASSERT_TRUE(set.Get());
  EXPECT_EQ(set->GetComponent<ObstacleGeneratorRoot>()->BackgroundType, BackgroundType::Hills);
  script->Real(0).Real(0).Real(0).Real(0).Real(0).Real(0);  // one scattering of the row's two objects
  Frames(2);
  EXPECT_EQ(Children(SetRow()).size(), 2u);
  EXPECT_EQ(script->unscriptedDraws(), 0) << "the row's start and the two inits scatter once";
  const std::vector<GameObject*> scenery = Children(SetRow());

  // Lost at level 4: the same kind keeps the set as it was.
  NextScene();
  ground = Ground(0, 0, hills);
  Frames(3);
  EXPECT_EQ(ground->GetComponent<MeshRenderer>()->sharedMaterial(), Resources::Load<Material>("GenTest/Sand"));
  EXPECT_NEAR(math::Angle(ground->transform().rotation(), math::Identity()), 0, 0.01f);
  EXPECT_EQ(w().Find(TerrainVisuals::kSetName), set.Get());
  EXPECT_EQ(Children(SetRow()), scenery);
  EXPECT_EQ(script->unscriptedDraws(), 0);

  // Won: level 5 scatters the kept rows anew.
  Prefs::SetInt(GameModel::LEVEL, 5);
  NextScene();
  // Only the ground's own draws are queued, so the six unscripted ones counted below come from the
  // row's two objects.
  Ground(0, 0, hills);
  Frames(3);
  EXPECT_EQ(w().Find(TerrainVisuals::kSetName), set.Get());
  EXPECT_EQ(script->unscriptedDraws(), 6);

  // Another kind replaces the set.
  NextScene();
  Ground(0, 0, buildings);
  Frames(3);
  EXPECT_FALSE(set.Get());
  GameObject* replaced = w().Find(TerrainVisuals::kSetName);
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(replaced->GetComponent<ObstacleGeneratorRoot>()->BackgroundType, BackgroundType::Buildings);
  EXPECT_EQ(Children(SetRow()).size(), 2u);
}

TEST_F(TerrainTest, MissingPiecesStopTheGenerationWithALogLine) {
  GameObject* bare = w().CreateObject("Bare");
  bare->AddComponent<TerrainVisuals>();
  Frames(1);
  EXPECT_TRUE(log.Contains("no ground materials"));
  EXPECT_EQ(w().Find(TerrainVisuals::kSetName), nullptr);

  w().CreateObject(TerrainVisuals::kSetName);  // a set without its root
  Ground(0, 0, hills);
  Frames(1);
  EXPECT_TRUE(log.Contains("has no ObstacleGeneratorRoot"));

  // The rootless set of the step before has to go first, or the lookup by name at the end would
  // still find it.
  w().DestroyImmediate(w().Find(TerrainVisuals::kSetName));
  battle_test::AddTemplate("Game/ObstaclesGeneratorGreyRocksBuildings", R"({"name": "Rootless"})");
  Ground(0, 0, {0.4f, 0.6f});  // GreyRocksBuildings, whose set here has no root
  Frames(1);
  EXPECT_TRUE(
      log.Contains("no scenery set with an ObstacleGeneratorRoot at 'Game/ObstaclesGeneratorGreyRocksBuildings'"));
  EXPECT_EQ(w().Find(TerrainVisuals::kSetName), nullptr);
}

struct RoadTest : GenerationTest {
  CreateRoads* Builder(Vector3 at, float yaw) {
    GameObject* o = w().CreateObject("Roads");
    o->transform().SetPosition(at);
    o->transform().SetRotation(math::Euler({0, yaw, 0}));
    return o->AddComponent<CreateRoads>();
  }
  static std::vector<RoadSegment*> Segments(CreateRoads* roads) {
    std::vector<RoadSegment*> out;
    for (Transform* t : roads->transform().children()) out.push_back(t->gameObject().GetComponent<RoadSegment>());
    return out;
  }
};

TEST_F(RoadTest, StraightChainMeetsAtEachJoinAndShowsTheBuildingAtItsEnd) {
  // A yaw of 90 turns the builder's forward from +z to +x, so each segment lies 20 units further
  // along x: segment 9 is at 5 + 180 = 185.
  CreateRoads* roads = Builder({5, 3, 7}, 90);
  Frames(1);  // every draw 0: no turns
  const std::vector<RoadSegment*> segments = Segments(roads);
  ASSERT_EQ(segments.size(), 10u);
  for (size_t i = 0; i < segments.size(); ++i) {
    EXPECT_NEAR(math::Distance(segments[i]->transform().position(), Vector3(5 + 20.f * i, 3, 7)), 0, 1e-3f) << i;
    if (i > 0) {
      EXPECT_NEAR(math::Distance(segments[i]->transform().position(), segments[i - 1]->NextPos->position()), 0, 1e-3f);
    }
    EXPECT_EQ(segments[i]->FinalBuildingSpawner->activeSelf(), i == 9) << i;
  }
}

TEST_F(RoadTest, TurnsFollowTheirDraws) {
  // A first draw above 0.75 gives a slight bend, and the second then picks its angle from -30 to
  // 29: 0.1 gives -30 + 6 = -24. Otherwise a second draw above 0.75 gives a right angle, +90 when
  // the third is above 0.5 and -90 when it is not. Exactly 0.75 twice gives no turn.
  struct Case {
    std::vector<float> draws;
    float yaw;
  } cases[] = {
      {{0.8f, 0.1f}, -30 + 0.1f * 60}, {{0.8f, 0}, -30}, {{0.8f, 1}, 29}, {{0.5f, 0.8f, 0.6f}, 90},
      {{0.5f, 0.8f, 0.5f}, -90},       {{0.75f, 0.75f}, 0}};
  for (const Case& c : cases) {
    for (float v : c.draws) script->Real(v);
    CreateRoads* roads = Builder({0, 0, 0}, 0);
    Frames(1);
    const float turned = math::ToEuler(Segments(roads)[0]->transform().rotation()).y;
    EXPECT_NEAR(std::remainder(turned - c.yaw, 360.f), 0, 0.01f) << c.draws[0];
    w().DestroyImmediate(&roads->gameObject());
  }
}

TEST_F(RoadTest, SegmentClearsRoadItemsAndWallsAheadOnceItsRemoverIsOn) {
  battle_test::AddTemplate("GenTest/Wall", R"({"name": "Wall", "tag": "Wall",
      "components": [{"type": "BoxCollider", "size": [1, 2, 1]}]})");
  auto place = [&](const char* name, const char* tag, Vector3 at) {
    GameObject* o = w().CreateObject(name);
    o->tag = tag;
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider>()->size = Vector3(1, 2, 1);
    return Ref<GameObject>(o);
  };
  // A segment at the origin facing +z: its remover covers x -5..5, z 0..20.
  std::string error;
  auto t = Resources::TryLoad<Template>(CreateRoads::kSegmentPath, error);
  ASSERT_TRUE(t) << error;
  GameObject* segment = Instantiate(*t, Vector3(0), math::Identity());
  Ref<GameObject> item = place("Item", "RoadItem", {-3, 1, 5});
  // Both walls lie inside the volume at the same z and differ only in the sign of x, so it is the
  // side along +x that counts as ahead for walls.
  Ref<GameObject> wallAhead = place("WallAhead", "Wall", {2, 1, 12});
  Ref<GameObject> wallBehind = place("WallBehind", "Wall", {-2, 1, 12});
  Ref<GameObject> other = place("Other", "Untagged", {0, 1, 8});
  Ref<GameObject> far = place("Far", "RoadItem", {20, 1, 5});
  w().RunFor(0.1f);
  EXPECT_TRUE(item.Get()) << "the remover waits 0.12 s";
  w().RunFor(0.1f);
  EXPECT_FALSE(item.Get());
  EXPECT_FALSE(wallAhead.Get());
  EXPECT_TRUE(wallBehind.Get());
  EXPECT_TRUE(other.Get());
  EXPECT_TRUE(far.Get());
  EXPECT_TRUE(segment->GetComponent<RoadSegment>()->DestroyOverlapping->activeSelf());
}

TEST_F(GenerationTest, NavMeshIsBuiltOnceAfterTheSceneryAndAgentsGoAroundAGeneratedBuilding) {
  GameObject* ground = w().CreateObject("Ground");
  auto* surface = ground->AddComponent<NavMeshSurface>();
  surface->size = Vector3(120, 0, 120);
  ground->AddComponent<BoxCollider>()->size = Vector3(120, 1, 120);
  ground->AddComponent<BattlefieldNavigation>();
  ObstaclesGenerator* row = Row({-6, 0, -5});
  row->_obstaclesTemplates = {AssetRef<Template>("Scenery/House")};
  row->Count = 1;
  row->_backAlgo = false;
  // One house with its corner at the row: x -12..0 ... placed at (-6, 0, -5): footprint x -12..0, z -10..0.
  script->Int(0).Real(0).Real(0);
  NavMesh& nav = w().Module<NavMesh>();
  Frames(2);
  ASSERT_EQ(Children(row).size(), 1u);
  EXPECT_FALSE(nav.hasMesh()) << "no mesh while the scenery is still being made";
  // The count is compared with this baseline rather than with 1, so builds made before this point
  // do not matter.
  const int builds = nav.buildCount();
  w().RunFor(0.4f);
  ASSERT_TRUE(nav.hasMesh());
  EXPECT_EQ(nav.buildCount(), builds + 1) << "one build once the scenery has settled";
  NavMeshPath path;
  // The straight line at x -6 runs through the middle of the house, so a complete path has to bend
  // around it.
  ASSERT_TRUE(nav.CalculatePath({-6, 0, -30}, {-6, 0, 20}, path));
  ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // The house stands on x -12..0, z -10..0 around its row position; no leg of the path crosses it.
  for (size_t i = 1; i < path.corners.size(); ++i)
    for (int s = 0; s <= 20; ++s) {
      // Each leg is sampled at 21 points, because both of its corners could lie outside the house
      // while the leg cuts through it.
      const Vector3 p = path.corners[i - 1] + (path.corners[i] - path.corners[i - 1]) * (s / 20.f);
      EXPECT_FALSE(p.x > -12 && p.x < 0 && p.z > -10 && p.z < 0) << p.x << " " << p.z;
    }
  Frames(10);
  EXPECT_EQ(nav.buildCount(), builds + 1);
}

}  // namespace
