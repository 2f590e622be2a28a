// The random decorators: the chance rule, what each draws and changes, the choices a ragdoll
// copies, and the bloodied sprite.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameTypes.h"
#include "game/battle/BattleTestTemplates.h"
#include "game/presentation/AddRandomForce.h"
#include "game/presentation/AddRandomSceneObject.h"
#include "game/presentation/DestroyRandom.h"
#include "game/presentation/RandomFlipX.h"
#include "game/presentation/RandomSprite.h"
#include "game/presentation/RandomTranslateY.h"
#include "game/presentation/RotateOnStart.h"
#include "game/presentation/SetRandomHeight.h"
#include "game/presentation/SetRandomMaterial.h"
#include "game/presentation/SetRandomScale.h"
#include "game/presentation/SetRandomSkinnedMesh.h"
#include "game/presentation/SpaceshipVisuals.h"
#include "game/campaign/UnitColors.h"
#include "game/units/Character.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

// Built during static initialisation, so the registration functions are handed over before gtest
// runs a test. The tests below create components from JSON type names such as "UnitColors", which
// have to be known by then.
testing_support::TypesRegistration reg{RegisterEngineTypes, RegisterGameTypes};

// Gives the world a scripted random source, so a test queues exact draws with Real and Int before
// it runs the frame that consumes them. The world owns the source and `script` is a plain pointer
// into it, valid only until SetRandom is called again. Draws are consumed in the order the
// components start, which in these tests is the order they were added.
struct DecoratorTest : testing_support::GameTest {
  DecoratorTest() {
    auto scripted = std::make_unique<ScriptedRandom>();
    // The pointer has to be read before the move below, which leaves `scripted` null.
    script = scripted.get();
    w().SetRandom(std::move(scripted));
    // A template scale other than 1 lets a test tell multiplying the scale from overwriting it.
    battle_test::AddTemplate("DecoTest/Hat", R"({"name": "Hat", "scale": [2, 2, 2]})");
    battle_test::AddTemplate("DecoTest/Cap", R"({"name": "Cap"})");
  }
  // Runs before the GameTest part is destroyed and drops the templates and materials a test
  // registered by name, so that the next test does not find them.
  ~DecoratorTest() override { Resources::ClearCache(); }
  GameObject* Object(const char* name = "Prop") { return w().CreateObject(name); }
  ScriptedRandom* script = nullptr;
};

// Adding by chance is "at or above 1 - chance", removing by chance strictly above it: with chance 0
// only a draw of exactly 1 adds, and with chance 1 a draw of exactly 0 still keeps the object.
TEST_F(DecoratorTest, ChanceBoundaries) {
  // With chance 0.5 the limit is 1 - 0.5 = 0.5. A draw of exactly 0.5 adds, since 0.5 >= 0.5, but
  // does not remove, since 0.5 > 0.5 is false. A draw of 1 does both.
  struct Case {
    float chance, r;
    bool added, removed;
  } cases[] = {{0, 0, false, false},  {0, 0.5f, false, false},  {0, 1, true, false},
               {0.5f, 0, false, false}, {0.5f, 0.5f, true, false}, {0.5f, 1, true, true},
               {1, 0, true, false},  {1, 0.5f, true, true},  {1, 1, true, true}};
  for (const Case& c : cases) {
    GameObject* adder = Object("Adder");
    auto* add = adder->AddComponent<AddRandomSceneObject>();
    add->_chance = c.chance;
    add->_templates = {AssetRef<Template>("DecoTest/Cap")};
    // Held through a Ref because the frame may destroy the object; Get() then gives null, where a
    // plain pointer would dangle.
    Ref<GameObject> remover = Object("Remover");
    remover->AddComponent<DestroyRandom>()->_chance = c.chance;
    // The queue follows creation order: the adder's chance, then its template pick if it adds,
    // then the remover's chance. An Int queued when nothing is added would be left in front of the
    // remover's draw and shift it.
    script->Real(c.r);
    if (c.added) script->Int(0);  // the template is drawn only when one is added
    script->Real(c.r);
    Frames(1);
    // An empty queue proves that both components drew as often as expected; a skipped draw would
    // otherwise go unnoticed.
    EXPECT_EQ(script->remaining(), 0u) << "chance " << c.chance << " r " << c.r;
    EXPECT_EQ(adder->transform().childCount(), c.added ? 1 : 0) << "add: chance " << c.chance << " r " << c.r;
    EXPECT_EQ(remover.Get() == nullptr, c.removed) << "remove: chance " << c.chance << " r " << c.r;
    // What survives a case is destroyed here, so each case starts with just its own adder and
    // remover.
    w().DestroyImmediate(adder);
    if (remover.Get()) w().DestroyImmediate(remover.Get());
  }
}

TEST_F(DecoratorTest, AddedObjectTakesThePlaceTurnAndScale) {
  GameObject* prop = Object();
  prop->transform().SetPosition({3, 1, 2});
  prop->transform().SetRotation(math::Euler({0, 45, 0}));
  auto* add = prop->AddComponent<AddRandomSceneObject>();
  add->_templates = {AssetRef<Template>("DecoTest/Cap"), AssetRef<Template>("DecoTest/Hat")};
  add->_scaleMultiplier = 1.5f;
  // The chance draw of 0.2 passes with the component's default chance, and the pick of 1 selects
  // the second template, Hat.
  script->Real(0.2f).Int(1);
  GameObject* extra = w().CreateObject("Extra");
  auto* destroy = extra->AddComponent<DestroyRandom>();
  // With chance 1 the limit is 0, so the 0.5 queued below lies strictly above it and the object
  // goes.
  destroy->_chance = 1;
  GameObject* withIt = w().CreateObject("WithIt");
  destroy->_additional = {withIt};
  // Taken before the frame, while both plain pointers are still valid; afterwards only the Refs
  // may be asked.
  Ref<GameObject> extraRef = extra, withItRef = withIt;
  script->Real(0.5f);
  Frames(1);
  ASSERT_EQ(prop->transform().childCount(), 1);
  const Transform* hat = prop->transform().GetChild(0);
  EXPECT_EQ(hat->gameObject().name, "Hat");
  EXPECT_NEAR(math::Distance(hat->position(), Vector3(3, 1, 2)), 0, 1e-4f);
  // The template's own scale of 2 times the multiplier 1.5 gives 3 on each axis.
  EXPECT_EQ(hat->localScale(), Vector3(3));
  EXPECT_NEAR(math::Angle(hat->rotation(), prop->transform().rotation()), 0, 0.01f);
  EXPECT_FALSE(extraRef.Get());
  EXPECT_FALSE(withItRef.Get()) << "the listed objects go with it";
}

TEST_F(DecoratorTest, ShapeDecorators) {
  GameObject* scaled = Object();
  scaled->transform().SetLocalScale(Vector3(5));
  scaled->AddComponent<SetRandomScale>();
  GameObject* ranged = Object();
  auto* range = ranged->AddComponent<SetRandomScale>();
  range->_minScale = 1;
  range->_maxScale = 3;
  GameObject* mirrored = Object();
  mirrored->transform().SetLocalScale({-2, 1, 1});
  mirrored->AddComponent<RandomFlipX>();
  GameObject* lifted = Object();
  lifted->transform().SetRotation(math::Euler({0, 0, 90}));
  lifted->AddComponent<RandomTranslateY>();
  GameObject* turned = Object();
  turned->AddComponent<RotateOnStart>();
  // One draw per object in creation order: 0.7 for the default scale range, 0.5 for the range 1 to
  // 3 (1 + 0.5 * 2 = 2), 0.6 for the flip, 0.5 for the lift (1 + 0.5 * 1 = 1.5) and 30 whole
  // degrees for the turn.
  script->Real(0.7f).Real(0.5f).Real(0.6f).Real(0.5f).Int(30);
  Frames(1);
  EXPECT_EQ(scaled->transform().localScale(), Vector3(1)) << "the defaults replace the template's scale";
  EXPECT_EQ(ranged->transform().localScale(), Vector3(2));
  // The flip negates x, so -2 becomes 2, instead of setting a fixed sign; y and z stay as they
  // were.
  EXPECT_EQ(mirrored->transform().localScale(), Vector3(2, 1, 1)) << "a mirrored object is unmirrored";
  // A quarter turn about z points the object's up at (-1, 0, 0), so a lift of 1.5 ends at x = -1.5
  // and leaves y at 0.
  EXPECT_NEAR(math::Distance(lifted->transform().position(), Vector3(-1.5f, 0, 0)), 0, 1e-4f) << "along its own up";
  EXPECT_NEAR(math::ToEuler(turned->transform().rotation()).y, 30, 0.01f);

  GameObject* tall = Object();
  tall->transform().SetLocalScale({2, 1, 3});
  tall->AddComponent<SetRandomHeight>();
  // A draw of 1 gives the top of the height range, 4. The new height is applied after a short
  // delay, so the scale is checked once before and once after it.
  script->Real(1);
  Frames(1);
  EXPECT_EQ(tall->transform().localScale(), Vector3(2, 1, 3)) << "0.01 s after the start";
  w().RunFor(0.02f);
  // Only y is replaced; the uneven 2 and 3 would show a change to the width or depth.
  EXPECT_EQ(tall->transform().localScale(), Vector3(2, 4, 3));
}

// Each range at its first and its last place: scale 1 to 3, lift 1 to 2 along the object's own up,
// turn 0 to 359 whole degrees, height 1 to 4.
TEST_F(DecoratorTest, ShapeRangesReachBothEnds) {
  struct End {
    float draw, scale, lift, turn, height;
  } ends[] = {{0, 1, 1, 0, 1}, {1, 3, 2, 359, 4}};
  for (const End& e : ends) {
    GameObject* ranged = Object();
    auto* range = ranged->AddComponent<SetRandomScale>();
    range->_minScale = 1;
    range->_maxScale = 3;
    GameObject* lifted = Object();
    lifted->AddComponent<RandomTranslateY>();
    GameObject* turned = Object();
    turned->AddComponent<RotateOnStart>();
    GameObject* tall = Object();
    tall->AddComponent<SetRandomHeight>();
    // The turn is a whole number but is scripted as a fraction here: 0 gives the first value of
    // its range and 1 the last, 359.
    script->Real(e.draw).Real(e.draw).Real(e.draw).Real(e.draw);
    Frames(1);
    // The height is set 0.01 s after the start, so one frame is not enough to rely on; the extra
    // 0.02 s covers the delay.
    w().RunFor(0.02f);
    EXPECT_EQ(script->remaining(), 0u);
    EXPECT_EQ(ranged->transform().localScale(), Vector3(e.scale)) << e.draw;
    EXPECT_NEAR(lifted->transform().position().y, e.lift, 1e-5f) << e.draw;
    // An angle may come back as -1 instead of 359. The remainder folds the difference to the
    // nearest multiple of 360, so -1 - 359 = -360 counts as 0.
    EXPECT_NEAR(std::remainder(math::ToEuler(turned->transform().rotation()).y - e.turn, 360.f), 0, 0.01f) << e.draw;
    EXPECT_FLOAT_EQ(tall->transform().localScale().y, e.height) << e.draw;
    for (GameObject* o : {ranged, lifted, turned, tall}) w().DestroyImmediate(o);
  }
}

TEST_F(DecoratorTest, RandomForceOfOneIsMinusOneOrZero) {
  GameObject* debris = Object();
  auto* body = debris->AddComponent<Rigidbody>();
  // Without gravity the force is the only thing that can move the body, so the exact zero expected
  // for y holds.
  body->useGravity = false;
  body->mass = 1;
  auto* force = debris->AddComponent<AddRandomForce>();
  force->_body = body;
  force->maxForce = 1;
  // The range for a force of 1 holds two whole numbers, -1 and 0, because the upper end is
  // excluded. Even a draw of 1 therefore gives 0 and never +1.
  script->Real(0).Real(1).Real(0.6f);  // x -1, y 0, z 0
  Frames(2);
  EXPECT_LT(body->velocity().x, 0);
  EXPECT_EQ(body->velocity().y, 0);
  EXPECT_EQ(body->velocity().z, 0);
}

TEST_F(DecoratorTest, ChoicesAreKeptForTheRagdollAndTheBloodiedSprite) {
  for (const char* m : {"DecoTest/M0", "DecoTest/M1", "DecoTest/M2"})
    Resources::Add<Material>(m, std::make_shared<Material>(m));
  // Soldier and ragdoll get the same list in the same order, since only an index is handed over
  // and it must mean the same material on both.
  auto materials = [](SetRandomMaterial* s) {
    s->_materialsToSet = {AssetRef<Material>("DecoTest/M0"), AssetRef<Material>("DecoTest/M1"),
                          AssetRef<Material>("DecoTest/M2")};
  };
  GameObject* soldier = Object("Soldier");
  auto* renderer = soldier->AddComponent<MeshRenderer>();
  auto* unset = soldier->AddComponent<SetRandomMaterial>();
  materials(unset);
  // The unset entry comes first, so the real renderer is reached only if the loop goes on past it.
  unset->_meshRenderers = {Ref<Renderer>(), renderer};
  auto* filter = soldier->AddComponent<MeshFilter>();
  auto* body = soldier->AddComponent<SetRandomSkinnedMesh>();
  body->_meshFilter = filter;
  body->_meshes = {"BodyA", "BodyB"};
  auto* sprite = soldier->AddComponent<SpriteRenderer>();
  auto* weapon = soldier->AddComponent<RandomSprite>();
  weapon->_spriteRenderer = sprite;
  weapon->_sprites = {"Sword", "Axe"};
  weapon->_spritesBloody = {"SwordBloody", "AxeBloody"};
  weapon->SetBloody();
  EXPECT_EQ(sprite->sprite, "SwordBloody") << "before the draw: entry 0";
  // Set by hand to a value the coming draw does not give: the draw of 0 must overwrite it, or the
  // sprite would end up as Axe.
  weapon->spriteIndex = 1;
  // The last material, the first mesh and sprite (the soldier's test below draws the other ends).
  script->Int(2).Int(0).Int(0);
  Frames(1);
  EXPECT_EQ(unset->Index, 2);
  EXPECT_EQ(renderer->sharedMaterial(), Resources::Load<Material>("DecoTest/M2")) << "unset renderers are skipped";
  EXPECT_EQ(filter->mesh, "BodyA");
  EXPECT_EQ(sprite->sprite, "Sword");
  // The bloody list runs parallel to the plain one, so the drawn index 0 now selects SwordBloody.
  weapon->SetBloody();
  EXPECT_EQ(sprite->sprite, "SwordBloody");

  // The ragdoll wears the soldier's choice when its own start does not draw anew.
  for (bool drawsAgain : {false, true}) {
    GameObject* ragdoll = Object("Ragdoll");
    auto* ragdollRenderer = ragdoll->AddComponent<MeshRenderer>();
    auto* ragdollMaterial = ragdoll->AddComponent<SetRandomMaterial>();
    materials(ragdollMaterial);
    ragdollMaterial->_meshRenderers = {ragdollRenderer};
    ragdollMaterial->_setRandomOnStart = drawsAgain;
    // Called before the frame in which the component starts. Without a draw at start index 2 stays
    // and M2 shows; with one, the scripted 0 replaces it with M0.
    ragdollMaterial->SetMaterial(unset->Index);
    // Queued in both passes although the first does not draw. A leftover entry cannot change the
    // second pass, since both entries are 0.
    script->Int(0);
    Frames(1);
    EXPECT_EQ(ragdollRenderer->sharedMaterial(), Resources::Load<Material>(drawsAgain ? "DecoTest/M0" : "DecoTest/M2"));
  }
}

TEST_F(DecoratorTest, EmptyListsDoNothing) {
  GameObject* o = Object();
  o->AddComponent<SetRandomMaterial>();
  o->AddComponent<SetRandomSkinnedMesh>();
  o->AddComponent<RandomSprite>();
  o->AddComponent<SpaceshipVisuals>();
  o->AddComponent<AddRandomSceneObject>();
  Frames(1);
  EXPECT_EQ(o->transform().childCount(), 0);
  // Nothing is scripted, so each draw counts as unscripted. AddRandomSceneObject draws its chance
  // before it matters that its list is empty; the other four draw nothing.
  EXPECT_EQ(script->unscriptedDraws(), 1) << "only the chance is drawn";
}

TEST_F(DecoratorTest, OneShipShows) {
  for (int shown : {0, 1}) {
    GameObject* o = Object();
    auto* ships = o->AddComponent<SpaceshipVisuals>();
    GameObject* a = w().CreateObject("A");
    GameObject* b = w().CreateObject("B");
    ships->_ships = {a, b};
    // The draw is the index of the ship that stays active. Running both indices shows that the
    // other ship is switched off whichever place it has.
    script->Int(shown);
    Frames(1);
    EXPECT_EQ(a->activeSelf(), shown == 0);
    EXPECT_EQ(b->activeSelf(), shown == 1);
    for (GameObject* x : {o, a, b}) w().DestroyImmediate(x);
  }
}

// A dying soldier hands its side, body mesh and material to the ragdoll, and its random melee
// weapon turns bloody from the second attack cycle on (the first is the swing that lands).
TEST_F(DecoratorTest, SoldierPassesItsChoicesToTheRagdollAndBloodiesItsWeapon) {
  for (const char* m : {"DecoTest/M0", "DecoTest/M1"}) Resources::Add<Material>(m, std::make_shared<Material>(m));
  // Both choosers have their own start draw turned off, so the indices passed on by the soldier
  // are not overwritten when the ragdoll starts.
  battle_test::AddTemplate("DecoTest/Ragdoll", R"({"name": "Body", "components": [
      {"type": "MeshFilter"}, {"type": "MeshRenderer"},
      {"type": "UnitColors", "_renderers": [""]},
      {"type": "SetRandomSkinnedMesh", "_meshFilter": "", "_meshes": ["BodyA", "BodyB", "BodyC"],
       "_setRandomOnStart": false},
      {"type": "SetRandomMaterial", "_meshRenderers": [""], "_materialsToSet": ["DecoTest/M0", "DecoTest/M1"],
       "_setRandomOnStart": false}]})");
  for (bool enemy : {true, false}) {
    GameObject* o = Object("Soldier");
    o->AddComponent<NavMeshAgent>();
    auto* filter = o->AddComponent<MeshFilter>();
    auto* renderer = o->AddComponent<MeshRenderer>();
    auto* body = o->AddComponent<SetRandomSkinnedMesh>();
    body->_meshFilter = filter;
    body->_meshes = {"BodyA", "BodyB", "BodyC"};
    auto* skin = o->AddComponent<SetRandomMaterial>();
    skin->_meshRenderers = {renderer};
    skin->_materialsToSet = {AssetRef<Material>("DecoTest/M0"), AssetRef<Material>("DecoTest/M1")};
    auto* sprite = o->AddComponent<SpriteRenderer>();
    auto* weapon = o->AddComponent<RandomSprite>();
    weapon->_spriteRenderer = sprite;
    weapon->_sprites = {"Sword", "Axe"};
    weapon->_spritesBloody = {"SwordBloody", "AxeBloody"};
    auto* soldier = o->AddComponent<Character>();
    soldier->_useBlood = false;
    soldier->lives = 100;
    soldier->_ragdollTemplate = AssetRef<Template>("DecoTest/Ragdoll");
    soldier->_randomMeleeWeapon = weapon;
    soldier->_setRandomSkinnedMesh = body;
    soldier->_setRandomMaterials = skin;
    if (enemy) soldier->SetIsEnemy();
    // The picks are BodyC, M1 and Axe. None is entry 0, so a ragdoll that kept its default index
    // would fail the checks below.
    script->Int(2).Int(1).Int(1);  // body mesh, material, weapon
    Frames(1);
    soldier->OnAttackCycle();
    EXPECT_EQ(sprite->sprite, "Axe") << "the first swing has not hit yet";
    soldier->OnAttackCycle();
    EXPECT_EQ(sprite->sprite, "AxeBloody");

    // Death is triggered by the field alone: the soldier notices it during the next frames and
    // leaves the ragdoll behind.
    soldier->lives = 0;
    Frames(2);
    // The soldier has no UnitColors in this test, so the single one found belongs to the ragdoll.
    std::vector<UnitColors*> bodies = w().FindObjectsOfType<UnitColors>();
    ASSERT_EQ(bodies.size(), 1u);
    GameObject& ragdoll = bodies[0]->gameObject();
    EXPECT_EQ(bodies[0]->IsEnemy, enemy);
    EXPECT_EQ(ragdoll.GetComponent<MeshFilter>()->mesh, "BodyC");
    EXPECT_EQ(ragdoll.GetComponent<MeshRenderer>()->sharedMaterial(), Resources::Load<Material>("DecoTest/M1"));
    // Removed so that the search in the second pass again finds exactly one body.
    w().DestroyImmediate(&ragdoll);
  }
}

}  // namespace

namespace {

// The shipped soldier templates carry the decorators and hand them on: an enemy swordsman dies as a
// ragdoll in the enemy's colours with its own body mesh and skin.
TEST_F(DecoratorTest, ShippedSwordsmanIsDecoratedAndItsRagdollMatches) {
  // Replaces the scripted source with a seeded one, so `script` must not be used in the rest of
  // this test.
  w().SetRandom(std::make_unique<SeededRandom>(5));
  std::string error;
  auto t = Resources::TryLoad<Template>("Troops/Swordsman", error);
  ASSERT_TRUE(t) << error;
  GameObject* o = Instantiate(*t, Vector3(0), math::Identity());
  auto* soldier = o->GetComponent<Character>();
  ASSERT_NE(soldier, nullptr);
  soldier->SetIsEnemy();
  soldier->_useBlood = false;
  ASSERT_TRUE(soldier->_randomMeleeWeapon.Get());
  ASSERT_TRUE(soldier->_setRandomSkinnedMesh.Get());
  ASSERT_TRUE(soldier->_setRandomMaterials.Get());
  // This soldier carries UnitColors itself, so the count of one after its death also shows that
  // the soldier is gone.
  ASSERT_NE(o->GetComponent<UnitColors>(), nullptr);
  Frames(1);
  // Copied into plain numbers now, because the soldier no longer exists when the ragdoll is
  // compared.
  const int mesh = soldier->_setRandomSkinnedMesh->Index, skin = soldier->_setRandomMaterials->Index;
  // A seed whose draws differ from the ragdoll's own defaults, so a copy that did not happen shows.
  ASSERT_NE(mesh, 0);
  ASSERT_NE(skin, 0);
  soldier->lives = 0;
  Frames(2);
  std::vector<UnitColors*> colors = w().FindObjectsOfType<UnitColors>();
  ASSERT_EQ(colors.size(), 1u) << "only the ragdoll is left";
  GameObject& ragdoll = colors[0]->gameObject();
  EXPECT_TRUE(colors[0]->IsEnemy);
  EXPECT_EQ(ragdoll.GetComponent<SetRandomSkinnedMesh>()->Index, mesh);
  EXPECT_EQ(ragdoll.GetComponent<SetRandomMaterial>()->Index, skin);
  const SetRandomSkinnedMesh* body = ragdoll.GetComponent<SetRandomSkinnedMesh>();
  ASSERT_TRUE(body->_meshFilter.Get());
  // A matching index alone would not show that the mesh was applied, so the filter is compared
  // with the list entry at that index.
  EXPECT_EQ(body->_meshFilter->mesh, body->_meshes[static_cast<size_t>(mesh)]);
}

}  // namespace
