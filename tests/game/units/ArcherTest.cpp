// The ranged attack controller: the launch arc, shots from clip events and from the shooting
// state with their cooldown and side, the particle switch, and the grenade throw.
#include <gtest/gtest.h>
#include "engine/core/JsonCodec.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipSet.h"
#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/units/Arrow.h"
#include "game/units/BaseCharacter.h"
#include "game/units/Grenade.h"
#include "game/units/archer.h"
#include "support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::archer;
using game::Arrow;
using game::BaseCharacter;

// Parses the JSON and registers the result under the path, so an AssetRef to that path finds a
// template with no file on disk. A failed assertion returns from this helper alone, before the
// Add, and the caller runs on without the template. It is a separate void function because
// googletest's ASSERT macros cannot stand in a constructor.
void AddTemplate(const std::string& path, const std::string& json) {
  auto t = std::make_shared<engine::Template>();
  std::string error;
  ASSERT_TRUE(engine::ParseObjectDesc(engine::Json::parse(json), t->root, path, "", "", error)) << error;
  engine::Resources::Add<engine::Template>(path, t);
}

class ArcherTest : public testing_support::GameTest {
 protected:
  // Mass 1 without gravity makes the speed after one physics step equal force times step time,
  // which the launch test counts on. IsEnemy is false here so that a shot read back as true must
  // have been given its side by the controller.
  ArcherTest() {
    // A weightless projectile whose template says "player".
    AddTemplate("ArcherTest/Shot", R"({"name": "Shot", "components": [
      {"type": "Rigidbody", "mass": 1, "useGravity": false},
      {"type": "SphereCollider", "radius": 0.05, "isTrigger": true},
      {"type": "Arrow", "IsEnemy": false, "_floorExplodeHeight": -100}]})");
  }
  // One test points the asset root at a directory that does not exist. Restoring it here covers
  // that test even when an assertion ends it early.
  ~ArcherTest() override { engine::Resources::SetRoot(VARNDEL_ASSET_DIR); }

  // A unit at `p` with its controller, a spawner, a hand and a playing clip player.
  archer* MakeShooter(Vector3 p, bool enemy, bool withFlash = false) {
    // Leaves unit, anim and particles pointing at the shooter made last, which is the one
    // MakeTarget then aims.
    GameObject* go = w().CreateObject("Shooter");
    go->transform().SetPosition(p);
    unit = go->AddComponent<BaseCharacter>();
    unit->_isEnemy = enemy;
    GameObject* spawner = w().CreateObject("Spawner", &go->transform());
    spawner->transform().SetLocalPosition({0, 1.5f, 1});
    GameObject* hand = w().CreateObject("Hand", &go->transform());
    hand->transform().SetLocalPosition({0, 1.8f, 0.5f});
    GameObject* model = w().CreateObject("Model", &go->transform());
    anim = model->AddComponent<engine::Animation>();
    anim->clips = engine::AssetRef<engine::ClipSet>("Soldiers/Infantry");
    anim->clip = "Idle";
    particles = w().CreateObject("Particles", &go->transform())->AddComponent<engine::ParticleSystem>();
    // The references are filled in by hand before a frame runs, so the controller's start-up
    // already finds them.
    auto* a = go->AddComponent<archer>();
    a->arrow = engine::AssetRef<engine::Template>("ArcherTest/Shot");
    a->arrowSpawner = &spawner->transform();
    a->_grenadePos = &hand->transform();
    a->_character = unit;
    a->_animation = anim;
    a->_particles = {particles};
    // Without the flag _muzzleFlash is left unset, which is the case where the particle switch is
    // held.
    if (withFlash) a->_muzzleFlash = w().CreateObject("Flash", &go->transform());
    return a;
  }
  // Needs MakeShooter first, since it writes through unit, which is null until then.
  GameObject* MakeTarget(Vector3 p) {
    GameObject* t = w().CreateObject("Target");
    t->transform().SetPosition(p);
    unit->currentTarget = &t->transform();
    return t;
  }
  // Searches the whole world, so the counts in the tests are totals over all living projectiles
  // and not new shots since the last check.
  std::vector<Arrow*> Shots() { return w().FindObjectsOfType<Arrow>(); }

  // Plain pointers to components the world owns. They dangle once a test destroys the shooter,
  // until the next MakeShooter sets them again.
  BaseCharacter* unit = nullptr;
  engine::Animation* anim = nullptr;
  engine::ParticleSystem* particles = nullptr;
};

// The push ahead is 55 per unit of distance, and the lift is 12 per unit of distance plus 45 per
// unit of height. For distance 5 and height -1 that gives 275 ahead and 60 - 45 = 15 upward.
TEST(ArcherLaunch, ForceGrowsWithDistanceAndHeight) {
  struct Case {
    float distance, height;
    Vector3 force;
  };
  const Case cases[] = {
      {10, 0, {0, 120, 550}},
      {10, 2, {0, 210, 550}},  // 2 higher adds 90 upward
      {25, 0, {0, 300, 1375}},
      {5, -1, {0, 15, 275}},
      {0, 0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 f = archer::LaunchForce(c.distance, c.height);
    EXPECT_NEAR(engine::math::Distance(f, c.force), 0.f, 1e-3f) << c.distance << ", " << c.height;
  }
}

TEST_F(ArcherTest, APendingLaunchWaitsForATargetAndPushesInWorldAxes) {
  archer* a = MakeShooter({0, 10, 0}, false);
  // With a quarter turn the local (0, 120, 550) becomes (550, 120, 0) in the world, so a push
  // applied without the turn would show up in z.
  a->transform().SetEulerAngles({0, 90, 0});  // facing +x
  Frames(1);
  a->ShootVisualArrow();
  ASSERT_EQ(Shots().size(), 1u);
  auto* body = Shots()[0]->GetComponent<engine::Rigidbody>();
  Frames(5);
  EXPECT_TRUE(a->launchPending) << "no target: the projectile waits";
  EXPECT_EQ(body->velocity(), Vector3(0));

  MakeTarget({10, 10, 0});
  // A frame of 1/60 s is shorter than the 0.02 s physics step, so a single frame might end before
  // the push has reached the body.
  Frames(2);
  EXPECT_FALSE(a->launchPending);
  EXPECT_FLOAT_EQ(a->targetDistance, 10);
  // Plain force over one 0.02 s step on 1 kg: (550, 120, 0) along the unit's own axes.
  EXPECT_NEAR(body->velocity().x, 11.f, 1e-3f);
  // A lift of 120 means height 0: it is measured between unit and target, both at y 10, and not
  // from the spawner 1.5 higher.
  EXPECT_NEAR(body->velocity().y, 2.4f, 1e-3f);
  EXPECT_NEAR(body->velocity().z, 0.f, 1e-3f);
}

TEST_F(ArcherTest, ShotsFromClipEventsAndTheShootingStateKeepTheUnitsSideAndCooldown) {
  archer* a = MakeShooter({0, 10, 0}, true);
  MakeTarget({0, 10, 20});
  Frames(2);
  ASSERT_TRUE(anim->isPlaying());

  a->ShootVisualArrow();
  ASSERT_EQ(Shots().size(), 1u);
  EXPECT_TRUE(Shots()[0]->IsEnemy) << "the clip event's shot carries the unit's side";
  EXPECT_EQ(Shots()[0]->arrowOwner.Get(), &a->gameObject());

  // The shooting state fires a new shot when the soldier raises the permission, but not
  // within 0.45 s of the last projectile.
  a->StartActionShooting();
  // Entering the state straight after the clip event's shot adds no projectile, because the
  // cooldown counts from that shot too.
  EXPECT_EQ(Shots().size(), 1u);
  // Outlasts both the cooldown and the first shooting state, so the permission raised next can
  // fire at once.
  w().RunFor(0.5f);
  EXPECT_FALSE(a->shooting);
  a->ArcherCanShoot = true;
  Frames(1);
  EXPECT_FALSE(a->ArcherCanShoot) << "the permission is consumed";
  ASSERT_EQ(Shots().size(), 2u);
  for (Arrow* s : Shots()) EXPECT_TRUE(s->IsEnemy) << "a routine's shot also takes the unit's side";
  EXPECT_TRUE(a->shooting);
  w().RunFor(0.55f);
  EXPECT_FALSE(a->shooting);
}

TEST_F(ArcherTest, ADisabledControllerIgnoresClipEvents) {
  archer* a = MakeShooter({0, 10, 0}, false);
  MakeTarget({0, 10, 20});
  Frames(1);
  // Switched off after the first frame, so start-up has run. The call below goes straight to the
  // method, as a clip event would, so the controller itself has to look at its enabled state.
  a->SetEnabled(false);
  a->ShootVisualArrow();
  Frames(1);
  EXPECT_TRUE(Shots().empty());
}

// After a switch, a unit without a muzzle flash ignores further switches for a quarter second;
// with a flash they take effect at once. The waits of 0.3 s let that hold run out between the
// steps.
TEST_F(ArcherTest, ParticleSwitchHoldsForAQuarterSecondWithoutAMuzzleFlash) {
  for (bool flash : {false, true}) {
    archer* a = MakeShooter({0, 10, 0}, false, flash);
    w().RunFor(0.3f);  // past the switch-off of the start-up
    a->ForceShootParticles();
    EXPECT_TRUE(particles->emissionEnabled);
    Frames(1);
    // Comes one frame after the switch-on, well inside the hold, so the particles stay on unless
    // there is a flash.
    a->ForceStopShooting();
    EXPECT_EQ(particles->emissionEnabled, !flash) << "flash " << flash;
    w().RunFor(0.3f);
    a->ForceShootParticles();
    EXPECT_TRUE(particles->emissionEnabled);
    if (flash) {
      EXPECT_TRUE(a->_muzzleFlash->activeSelf());
    }
    w().RunFor(0.3f);
    // The throw switches the particles off at once; its own switch-on in the same frame is held.
    a->StartActionThrowGrenade();
    EXPECT_FALSE(particles->emissionEnabled) << "flash " << flash;
    // Lets the throw run to its end before the shooter is destroyed.
    w().RunFor(2);
    w().DestroyImmediate(&a->gameObject());
  }
}

TEST_F(ArcherTest, AThrowFliesToTheTargetItsLastPlaceOrStraightAhead) {
  enum class During { Stays, Leaves, None };
  struct Case {
    const char* name;
    During target;
    Vector3 direction;  // expected horizontal direction of the throw
  };
  const Case cases[] = {
      {"target stays", During::Stays, {1, 0, 0}},
      {"target moves", During::Leaves, {0, 0, 1}},  // flies to where it went
      {"target gone", During::None, {1, 0, 0}},     // to where it stood when the throw began
  };
  for (const auto& c : cases) {
    archer* a = MakeShooter({0, 10, 0}, true);
    GameObject* t = MakeTarget({20, 10, 0});
    Frames(1);
    a->StartActionThrowGrenade();
    EXPECT_TRUE(a->shooting);
    // Moved after the throw began but before the release, so the direction must be taken from the
    // target's place at release.
    if (c.target == During::Leaves) t->transform().SetPosition({0, 10, 20});
    if (c.target == During::None) {
      // Gone, and the unit was turned away since.
      unit->currentTarget = nullptr;
      // Facing +z makes straight ahead differ from the remembered place at +x; otherwise the two
      // fallbacks would give the same direction.
      a->transform().SetEulerAngles({0, 0, 0});
    }
    // By 0.62 s the grenade has been released, while the throwing state still has about a second
    // to go.
    w().RunFor(0.62f);
    auto grenades = w().FindObjectsOfType<game::Grenade>();
    ASSERT_EQ(grenades.size(), 1u) << c.name;
    EXPECT_TRUE(grenades[0]->IsEnemy) << c.name;
    EXPECT_TRUE(a->grenadeThrown);
    Frames(2);
    const Vector3 v = grenades[0]->GetComponent<engine::Rigidbody>()->velocity();
    // The vertical part is dropped because the cases fix the horizontal heading alone, and the
    // length is normalised because the strength of the push varies.
    const Vector3 flat = engine::math::Normalized(Vector3(v.x, 0, v.z));
    EXPECT_NEAR(engine::math::Distance(flat, c.direction), 0.f, 1e-3f) << c.name;
    EXPECT_GT(engine::math::Magnitude(Vector3(v.x, 0, v.z)), 13.f) << c.name << ": pushed with 700 to 999";
    w().RunFor(1.1f);
    EXPECT_FALSE(a->shooting) << c.name;
    // The next pass expects exactly one grenade in the whole world, so the old one has to be gone
    // by then as well as the shooter and the target.
    w().DestroyImmediate(&a->gameObject());
    w().DestroyImmediate(t);
  }
}

TEST_F(ArcherTest, AThrowWithoutAnyTargetGoesAheadAndAFailedSpawnDoesNotStickTheController) {
  archer* a = MakeShooter({0, 10, 0}, false);
  Frames(1);
  a->StartActionThrowGrenade();
  w().RunFor(0.62f);
  auto grenades = w().FindObjectsOfType<game::Grenade>();
  ASSERT_EQ(grenades.size(), 1u);
  Frames(2);
  const Vector3 v = grenades[0]->GetComponent<engine::Rigidbody>()->velocity();
  // The origin lies straight below the shooter, so a throw at a zero position would have almost no
  // speed along z.
  EXPECT_GT(v.z, 13.f) << "straight ahead, not at the world's origin below";
  w().RunFor(1.2f);
  EXPECT_FALSE(a->shooting);

  // No grenade template to be had: the throw still ends.
  engine::Resources::SetRoot("/nonexistent-varndel-assets");
  a->StartActionThrowGrenade();
  w().RunFor(0.62f);
  // The flag says that the release step has passed, not that a grenade exists. The throw can
  // therefore end although nothing was spawned.
  EXPECT_TRUE(a->grenadeThrown);
  EXPECT_TRUE(w().FindObjectsOfType<game::Grenade>().empty());
  w().RunFor(1.2f);
  EXPECT_FALSE(a->shooting);
}

TEST_F(ArcherTest, AnAnimatorCycleStartsOneShotLateInEachCycleAndShowsTheHeldArrow) {
  auto set = engine::LoadClipSet("ArcherTest/Cycle", "anims/ArcherTest/Cycle.json",
                                 engine::Json::parse(R"({"clips": [{"name": "Shoot", "length": 1, "wrapMode": "loop"}]})"));
  ASSERT_TRUE(set.asset) << set.error;
  engine::Resources::Add("ArcherTest/Cycle", std::dynamic_pointer_cast<engine::ClipSet>(set.asset));
  archer* a = MakeShooter({0, 10, 0}, false);
  // Must be there before the first frame, since the check on updateAction below shows the mode
  // already chosen by then.
  auto* animator = a->gameObject().AddComponent<engine::Animator>();
  animator->controller = engine::AssetRef<engine::ClipSet>("ArcherTest/Cycle");
  a->animationArrow = w().CreateObject("HeldArrow", &a->transform());
  MakeTarget({0, 10, 20});
  Frames(1);
  ASSERT_EQ(a->updateAction, &archer::UpdateByAnimationCycle);

  // Without the "Attacking" flag nothing is shot; the held arrow still follows the cycle.
  w().RunFor(0.5f);
  EXPECT_TRUE(a->animationArrow->activeSelf()) << "shown between 0.25 and 0.95 of the cycle";
  // The clip is 1 s long, so seconds equal parts of a cycle: about 0.98 has passed by now, inside
  // the last window.
  w().RunFor(0.47f);
  EXPECT_FALSE(a->animationArrow->activeSelf()) << "hidden from 0.95";
  EXPECT_TRUE(Shots().empty());

  animator->SetBool("Attacking", true);
  w().RunFor(1.2f);  // through one window at 0.95 to 1.0 of the next cycle
  EXPECT_EQ(Shots().size(), 1u) << "one shot per window";
  // One more full cycle adds exactly one shot, although the window of 0.05 s spans about three
  // frames. The controller has to remember that it has already shot in this window.
  w().RunFor(1.f);
  EXPECT_EQ(Shots().size(), 2u);
}

}  // namespace
