// Small visual behaviours where a slip would show: timed switches and deletions, sprite frames,
// sorting, scrolling textures, tails, bloodied meshes, camera facing; and the effect templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/ActivateAfterTime.h"
#include "game/presentation/AnimatedSprite.h"
#include "game/presentation/BloodyMesh.h"
#include "game/presentation/DeactivateAfterTime.h"
#include "game/presentation/DeleteParticles.h"
#include "game/presentation/DestroyAfterTime.h"
#include "game/presentation/EnemyTail.h"
#include "game/presentation/LookAtCamera.h"
#include "game/presentation/SceneObjectLookLR.h"
#include "game/presentation/SortingOrderScript.h"
#include "game/presentation/TankAllScrollingUVs.h"
#include "support/GameTest.h"

using namespace engine;
using namespace game;

namespace {

// Steps a test world by hand in frames of 0.04 s and checks what small visual components have done
// after a known number of frames. Timer limits of 0.1 and 0.2 s are approached from below and then
// passed, so the frame counts depend on that frame time and must change with it. Component fields
// are filled in before the first step, in which the components start. Where an object should
// vanish, the test holds a Ref and checks that it has become empty. The sprite tests record one
// entry per frame, and the tail tests share a fixture with a head and three pieces.
struct VisualTest : testing_support::GameTest {
  VisualTest() { w().frameTime = 0.04f; }
  using WorldTest::w;
  GameObject* Make(const std::string& name, Transform* parent = nullptr) { return w().CreateObject(name, parent); }
};

// The delay runs from the component's own start in frame 1: after three frames only 0.08 s of the
// 0.1 s has passed, after four 0.12 s. The timer sits on a second object, which stays active while
// the flash is hidden.
TEST_F(VisualTest, ActivateAfterTimeHidesAtStartAndShowsLater) {
  GameObject* flash = Make("Flash");
  auto* a = Make("Gun")->AddComponent<ActivateAfterTime>();
  a->_objectToActivate = flash;
  a->_time = 0.1f;
  Frames(1);  // starts at 0.04 s
  EXPECT_FALSE(flash->activeSelf());
  Frames(2);  // 0.12 s
  EXPECT_FALSE(flash->activeSelf());
  Frames(1);  // 0.16 s: 0.12 s after start
  EXPECT_TRUE(flash->activeSelf());
}

// Two frames before the re-enable and two after add up to 0.16 s, more than the 0.1 s limit, so a
// flash that is still on proves that the old count was discarded. The last part enables the flash
// after the timer itself has switched it off, which must also give a full run.
TEST_F(VisualTest, DeactivateAfterTimeRestartsWithEveryEnable) {
  GameObject* flash = Make("MuzzleFlash");
  flash->AddComponent<DeactivateAfterTime>();  // 0.1 s
  Frames(2);  // 0.08 s
  EXPECT_TRUE(flash->activeSelf());
  flash->SetActive(false);  // the next shot re-enables it
  flash->SetActive(true);
  Frames(2);
  EXPECT_TRUE(flash->activeSelf()) << "a new run started at the enable";
  Frames(1);  // 0.12 s after the enable
  EXPECT_FALSE(flash->activeSelf());
  flash->SetActive(true);
  Frames(2);
  EXPECT_TRUE(flash->activeSelf());
  Frames(1);
  EXPECT_FALSE(flash->activeSelf());
}

// The two timers count from different points. DestroyAfterTime already counts the frame it starts
// in, while DeleteParticles measures from its start, so it is one frame of 0.04 s behind with the
// same 0.2 s limit.
TEST_F(VisualTest, TimedDeletionsWaitTheirTime) {
  Ref<GameObject> byFrames = Make("Smoke");
  byFrames->AddComponent<DestroyAfterTime>()->TimerMax = 0.2f;
  Ref<GameObject> byTimer = Make("Sparks");
  byTimer->AddComponent<DeleteParticles>()->lifetime = 0.2f;
  Frames(4);  // 0.16 s counted / 0.12 s since start
  EXPECT_TRUE(byFrames);
  EXPECT_TRUE(byTimer);
  // DeleteParticles now stands at exactly 0.2 s, where rounding could decide, so it is not checked
  // until the frame after.
  Frames(2);  // 0.24 s counted
  EXPECT_FALSE(byFrames);
  Frames(1);  // 0.24 s since start
  EXPECT_FALSE(byTimer);
}

// The first frame replaces whatever mesh the filter was authored with by _mesh. SetBloody then
// takes effect at once, with no frame in between.
TEST_F(VisualTest, BloodyMeshShowsTheCleanMeshUntilSetBloody) {
  GameObject* blade = Make("Blade");
  auto* filter = blade->AddComponent<MeshFilter>();
  filter->mesh = "Authored";
  auto* b = blade->AddComponent<BloodyMesh>();
  b->_meshFilter = filter;
  b->_mesh = "Axe";
  b->_meshBloody = "AxeBloody";
  Frames(1);
  EXPECT_EQ(filter->mesh, "Axe");
  b->SetBloody();
  EXPECT_EQ(filter->mesh, "AxeBloody");
  b->_meshFilter = nullptr;
  b->SetBloody();  // a missing mesh holder is skipped
}

// The sprite shown after each frame of 0.04 s, for frames 1..count.
std::vector<std::string> RunSprite(VisualTest& t, bool pingPong, int count) {
  // Entry i of the result is read after frame i + 1, so shown[2] is the state at 0.12 s.
  GameObject* o = t.Make("Sprite");
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = "a";
  auto* a = o->AddComponent<AnimatedSprite>();
  a->_spriteRenderer = sr;
  a->_sprites = {"a", "b", "c"};
  a->_pingPong = pingPong;
  std::vector<std::string> shown;
  for (int i = 0; i < count; ++i) {
    t.w().Step();
    shown.push_back(sr->sprite);
  }
  return shown;
}

// Index 2 is the frame of the first change and changes come three frames apart, so the result has
// one entry per animation step. A run of 24 frames gives indices 2, 5 and so on to 23: eight
// entries.
std::vector<std::string> EveryThird(const std::vector<std::string>& v) {
  std::vector<std::string> out;
  for (size_t i = 2; i < v.size(); i += 3) out.push_back(v[i]);
  return out;
}

// Steps 1 and 2 show b and c, step 3 wraps but leaves c on screen, and step 4 shows b again. The
// repeating unit is therefore three steps, or 0.36 s, and a does not come back.
TEST_F(VisualTest, AnimatedSpriteStepsEveryThirdFrameAndLoops) {
  const auto shown = RunSprite(*this, false, 24);
  // 0.1 s must be exceeded and the remainder is dropped: a change every 0.12 s.
  EXPECT_EQ(shown[0], "a");
  EXPECT_EQ(shown[1], "a") << "0.08 s: not yet";
  EXPECT_EQ(shown[2], "b") << "0.12 s: the first step";
  EXPECT_EQ(shown[3], "b");
  EXPECT_EQ(shown[5], "c") << "0.24 s, not 0.20 s: the remainder was dropped";
  // Entry 0 only shows before the first step; the last one is held for one step at the wrap.
  EXPECT_EQ(EveryThird(shown), (std::vector<std::string>{"b", "c", "c", "b", "c", "c", "b", "c"}));
}

// In ten steps the sprite goes up through b to c, stays on c for three steps, comes down through b
// to a, stays there for two, and climbs again. The two ends are not held equally long.
TEST_F(VisualTest, AnimatedSpritePingPongHoldsEachEnd) {
  const auto shown = RunSprite(*this, true, 30);
  // The turn at the top holds the last entry through the switch and shows it again going down.
  EXPECT_EQ(EveryThird(shown), (std::vector<std::string>{"b", "c", "c", "c", "b", "a", "a", "b", "c", "c"}));
}

// The cast drops the fraction towards zero: -2.7 adds -2 and gives 8, where rounding down would
// give 7. Between -1 and 1 nothing is added, so 0.4 and -0.4 both give 10.
TEST_F(VisualTest, SortingOrderAddsTheTruncatedX) {
  const std::pair<float, int> cases[] = {{-2.7f, 8}, {2.7f, 12}, {0.4f, 10}, {-0.4f, 10}};
  for (auto [x, order] : cases) {
    GameObject* o = Make("Sorted");
    auto* sr = o->AddComponent<SpriteRenderer>();
    o->AddComponent<SortingOrderScript>()->sortingOrder = 10;
    o->transform().SetPosition({x, 0, 0});
    Frames(1);
    EXPECT_EQ(sr->sortingOrder, order) << x;
    w().DestroyImmediate(o);
  }
}

// At a rate of 0.5 per second a frame of 0.04 s moves a track by 0.02, so five frames add 0.1.
// Each phase below is five such frames, apart from the single one at the end.
TEST_F(VisualTest, TankScrollingSwitchesOffWithoutLosingTheOffset) {
  GameObject* tank = Make("Tank");
  auto* all = tank->AddComponent<TankAllScrollingUVs>();
  std::vector<ScrollingUVs*> tracks;
  std::vector<MeshRenderer*> renderers;
  for (const char* side : {"TrackL", "TrackR"}) {
    GameObject* t = Make(side, &tank->transform());
    renderers.push_back(t->AddComponent<MeshRenderer>());
    tracks.push_back(t->AddComponent<ScrollingUVs>());
    tracks.back()->uvAnimationRate = {0.5f, 0};
    all->_uvs.emplace_back(tracks.back());
  }
  // Reads what was written to the renderer's first material. The uvOffset of a track is its own
  // running count, and the two part when the renderer is disabled.
  auto offset = [&](int i) { return renderers[static_cast<size_t>(i)]->materials()[0]->GetTextureOffset("_MainTex").x; };
  Frames(5);  // starts in frame 1, scrolls in 1..5
  EXPECT_NEAR(offset(0), 0.1f, 1e-5f);
  EXPECT_NEAR(offset(1), 0.1f, 1e-5f);

  all->SetUVsActive(false);
  Frames(5);
  EXPECT_NEAR(offset(0), 0.1f, 1e-5f) << "stopped tracks hold their offset";
  EXPECT_NEAR(tracks[0]->uvOffset.x, 0.1f, 1e-5f);

  all->SetUVsActive(true);
  renderers[1]->SetEnabled(false);
  Frames(5);
  EXPECT_NEAR(offset(0), 0.2f, 1e-5f);
  EXPECT_NEAR(offset(1), 0.1f, 1e-5f) << "a hidden renderer is not written";
  EXPECT_NEAR(tracks[1]->uvOffset.x, 0.2f, 1e-5f) << "but its offset keeps counting";
  // The next write takes the full count, 0.2 + 0.02, so the texture jumps from 0.1 to where it
  // would have been had it never been hidden.
  renderers[1]->SetEnabled(true);
  Frames(1);
  EXPECT_NEAR(offset(1), 0.22f, 1e-5f);
}

// Pieces 0, 1 and 2 start 1, 2 and 3 units behind the head as its children, and all refer to the
// same EnemyTailMain. They are held as Ref because one test expects them to be destroyed.
struct TailTest : VisualTest {
  TailTest() {
    head = Make("Head");
    main = head->AddComponent<EnemyTailMain>();
    for (int i = 0; i < 3; ++i) {
      GameObject* p = Make("Tail" + std::to_string(i), &head->transform());
      p->transform().SetLocalPosition({0, 0, -1.f - i});
      auto* t = p->AddComponent<EnemyTail>();
      t->_head = &head->transform();
      t->_tailMain = main;
      pieces.push_back(p);
    }
  }
  GameObject* head;
  EnemyTailMain* main;
  std::vector<Ref<GameObject>> pieces;
};

TEST_F(TailTest, PiecesDetachAndCatchUpOneAtATime) {
  Frames(1);
  for (auto& p : pieces) EXPECT_EQ(p->transform().parent(), nullptr);
  Frames(4);  // let the cooldown pass
  head->transform().SetPosition({20, 0, 0});  // every piece is now far behind
  std::vector<float> jumps;
  // A piece that catches up lands exactly on the head and stays there, so the number of pieces at
  // that position only grows and each rise marks one jump. The limit of 20 frames, 0.8 s, ends the
  // loop if a piece never moves.
  for (int f = 0; f < 20 && jumps.size() < 3; ++f) {
    const size_t before = jumps.size();
    Frames(1);
    int atHead = 0;
    for (auto& p : pieces) atHead += p->transform().position() == Vector3(20, 0, 0);
    ASSERT_LE(atHead - static_cast<int>(before), 1) << "two pieces jumped in one frame";
    if (atHead > static_cast<int>(before)) jumps.push_back(Time::time());
  }
  ASSERT_EQ(jumps.size(), 3u);
  // Times are multiples of 0.04 s, so a gap above 0.13 s means at least four frames, 0.16 s,
  // between two jumps.
  for (size_t i = 1; i < jumps.size(); ++i) EXPECT_GT(jumps[i] - jumps[i - 1], 0.13f);
}

TEST_F(TailTest, PiecesCloseToTheHeadStayAndGoWithIt) {
  Frames(10);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(pieces[static_cast<size_t>(i)]->transform().position(), Vector3(0, 0, -1.f - i));
  // The pieces have left the head's hierarchy by now, so destroying the head does not take them
  // along as children. They have to notice the loss and go by themselves.
  w().Destroy(head);
  Frames(2);
  for (auto& p : pieces) EXPECT_FALSE(p);
}

// The first frame runs with no camera in the world, and the search must go on afterwards. The
// target is found by the MainCamera tag in one frame and the facing is checked after the next.
TEST_F(VisualTest, LookAtCameraFindsALateCameraOnce) {
  GameObject* face = Make("Face");
  auto* look = face->AddComponent<LookAtCamera>();
  Frames(1);
  EXPECT_FALSE(look->_target);
  GameObject* cam = Make("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  cam->transform().SetPosition({0, 0, 10});
  Frames(1);
  ASSERT_EQ(look->_target.Get(), &cam->transform());
  Frames(1);
  EXPECT_LT(math::Angle(face->transform().forward(), Vector3(0, 0, 1)), 0.01f);
}

// With the destination at the origin, a walker at x = 5 ends with a scale of (1, 1, 1) and one at
// x = -5 with (-1, 1, 1). The authored scale of (0.5, 3, 3) is replaced on every axis, not just
// flipped.
TEST_F(VisualTest, SceneObjectLookLRWaitsASecondThenMirrorsByDestination) {
  // An agent off the mesh keeps its destination at the origin.
  const std::pair<float, float> cases[] = {{5, 1}, {-5, -1}};
  for (auto [x, scaleX] : cases) {
    GameObject* o = Make("Walker");
    o->transform().SetPosition({x, 0, 0});
    o->transform().SetLocalScale({0.5f, 3, 3});
    auto* look = o->AddComponent<SceneObjectLookLR>();
    look->_agent = o->AddComponent<NavMeshAgent>();
    w().RunFor(0.9f);
    // Scene time runs on across both cases. The first is checked at about 0.9 s, but by the second
    // more than a second has gone, so the unchanged scale can only be seen in the first.
    if (Time::timeSinceLevelLoad() <= 1.f) {
      EXPECT_EQ(o->transform().localScale(), Vector3(0.5f, 3, 3)) << x;
    }
    w().RunFor(0.3f);
    EXPECT_EQ(o->transform().localScale(), Vector3(scaleX, 1, 1)) << x;
    w().DestroyImmediate(o);
  }
}

// These effects are spawned and must each have a ParticleSystem on the root object and be gone
// within 10 s. The second list is only checked for loading. A failed load ends the test at once,
// so spawned and effects keep the same indices.
TEST_F(VisualTest, EffectTemplatesLoadAndClearThemselves) {
  const char* effects[] = {"Game/Explosion", "Game/Explosion2", "Game/Explosion2Air", "Game/Explosion3",
                           "Game/Explosion4", "Game/Explosion4L", "Game/BloodRedDarker"};
  std::vector<Ref<GameObject>> spawned;
  for (const char* path : effects) {
    std::string error;
    auto t = Resources::TryLoad<Template>(path, error);
    ASSERT_TRUE(t) << path << ": " << error;
    GameObject* o = Instantiate(*t, {0, 0, 0}, math::Identity());
    EXPECT_NE(o->GetComponent<ParticleSystem>(), nullptr) << path;
    spawned.push_back(o);
  }
  for (const char* path : {"Game/GrenadeExplosive", "Game/GrenadeExplosive2", "Game/GrenadeExplosive2Electric",
                           "Game/ShootStreak"}) {
    std::string error;
    EXPECT_TRUE(Resources::TryLoad<Template>(path, error)) << path << ": " << error;
  }
  w().RunFor(10);
  for (size_t i = 0; i < spawned.size(); ++i) EXPECT_FALSE(spawned[i]) << effects[i] << " outlived its particles";
}

}  // namespace
