// Particle systems: duration and looping in scaled time, start delay, the lifetime of the last
// particles, children, emission and pause.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/media/ParticleSystem.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Steps particle systems through a test world and checks their states against each other: playing,
// emitting, alive and stopped. A system that has finished or been stopped is no longer playing but
// stays alive until its last particles have lived out startLifetime, and then counts as stopped.
// Time reaches a system through the world's Step, so tests set the fields, call Play and then
// step. Calls such as Play, Stop and Clear take effect at once and are checked without stepping.
testing_support::TypesRegistration reg{engine::RegisterMediaTypes};

struct DurationCase {
  const char* name;
  bool loop;
  float startDelay;
  float timeScale;
  float seconds;  // unscaled, in frames of 0.25 s
  bool playing;
  bool emitting;
  bool alive;     // the last particles live 0.5 s
  float time;
};

void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

class ParticleDuration : public testing_support::WorldTest, public ::testing::WithParamInterface<DurationCase> {};

// Time runs from the end of the start delay and halts at the duration unless the system loops. At
// scale 1.5, 0.75 s is 1.125 s of scaled time, reported as 1; looping for 3.25 s gives 0.25. With
// a delay of 0.5, stepping 1.25 s leaves 0.75. Particles last emitted at 1 s with a lifetime of
// 0.5 are gone at exactly 1.5.
TEST_P(ParticleDuration, PassesInScaledTime) {
  const DurationCase& c = GetParam();
  auto* ps = w().CreateObject("Smoke")->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->duration = 1;
  ps->loop = c.loop;
  ps->startDelay = c.startDelay;
  ps->startLifetime = 0.5f;
  ps->Play();
  w().clock().timeScale = c.timeScale;
  for (float t = 0; t + 1e-4f < c.seconds; t += 0.25f) w().Step(0.25f);
  EXPECT_EQ(ps->isPlaying(), c.playing);
  EXPECT_EQ(ps->isEmitting(), c.emitting);
  EXPECT_EQ(ps->IsAlive(), c.alive);
  // A system waiting out its delay is alive although nothing is emitted yet, so it is not stopped.
  EXPECT_EQ(ps->isStopped(), !c.alive);
  EXPECT_FLOAT_EQ(ps->time(), c.time);
}

// Duration 1 s.
INSTANTIATE_TEST_SUITE_P(
    Table, ParticleDuration,
    ::testing::Values(DurationCase{"within_duration", false, 0, 1, 0.75f, true, true, true, 0.75f},
                      DurationCase{"stops_after_duration", false, 0, 1, 1, false, false, true, 1},
                      DurationCase{"last_particles_die", false, 0, 1, 1.5f, false, false, false, 1},
                      DurationCase{"loop_keeps_going", true, 0, 1, 3.25f, true, true, true, 0.25f},
                      DurationCase{"paused_time", false, 0, 0, 3, true, true, true, 0},
                      DurationCase{"fast_time", false, 0, 1.5f, 0.5f, true, true, true, 0.75f},
                      DurationCase{"fast_time_stops", false, 0, 1.5f, 0.75f, false, false, true, 1},
                      DurationCase{"delay_not_emitting", false, 0.5f, 1, 0.25f, true, false, true, 0},
                      DurationCase{"delay_then_duration", false, 0.5f, 1, 1.25f, true, true, true, 0.75f},
                      DurationCase{"delay_then_stop", false, 0.5f, 1, 1.5f, false, false, true, 1}),
    [](const auto& p) { return std::string(p.param.name); });

class ParticleTest : public testing_support::WorldTest {
 protected:
  ParticleSystem* Add(GameObject* go) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->startLifetime = 0.5f;
    return ps;
  }
};

TEST_F(ParticleTest, PlayAndStopWalkTheChildrenWhenAsked) {
  GameObject* root = w().CreateObject("Explosion");
  GameObject* sparks = w().CreateObject("Sparks", &root->transform());
  GameObject* smoke = w().CreateObject("Smoke", &sparks->transform());
  // The walk must reach systems on inactive objects too: the smoke, two levels down, is expected
  // to play with the rest.
  smoke->SetActive(false);
  ParticleSystem* a = Add(root);
  ParticleSystem* b = Add(sparks);
  ParticleSystem* c = Add(smoke);

  a->Play(false);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  // The root is already playing, yet the call still has to pass on to its children. The same holds
  // for the second Stop below, made on a root that has already stopped.
  a->Play();
  EXPECT_TRUE(b->isPlaying());
  EXPECT_TRUE(c->isPlaying());
  a->Stop(false);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  a->Stop();
  EXPECT_FALSE(b->isPlaying());
  EXPECT_TRUE(b->IsAlive());  // its particles live on
  // Clearing the root also removes the particles left in its children, so b goes from alive to
  // stopped without any time passing.
  a->Clear();
  EXPECT_TRUE(b->isStopped());
  b->Play();
  b->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(b->isStopped());
}

TEST_F(ParticleTest, EmissionOffAndPauseHold) {
  ParticleSystem* ps = Add(w().CreateObject("Dust"));
  ps->startColor = Color::Red();
  ps->Play();
  // Emission is switched off before the first step, so the system plays for 0.75 s without
  // emitting. That is longer than the 0.5 s lifetime, so Stop leaves nothing alive.
  ps->SetEmissionEnabled(false);
  w().Step(0.25f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  w().Step(0.25f);
  w().Step(0.25f);
  ps->Stop();
  EXPECT_TRUE(ps->isStopped());  // nothing was emitted for longer than a lifetime

  ps->Play();
  // Emitting by hand works while automatic emission is still off.
  ps->Emit(12);
  EXPECT_EQ(ps->emitCount(), 12);
  w().Step(0.25f);
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FALSE(ps->isPlaying());
  w().Step(0.25f);
  // The step taken while paused does not count, so the time is still that of the single step
  // before it.
  EXPECT_FLOAT_EQ(ps->time(), 0.25f);
  ps->Play();  // resumes where it was
  w().Step(0.25f);
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  EXPECT_EQ(ps->startColor, Color::Red());
}

// Idle systems drop out of the frame's walk: each way back in must still pass time on them.
TEST_F(ParticleTest, IdleSystemsComeBackToLife) {
  ParticleSystem* ps = Add(w().CreateObject("Sparks"));
  // Lets a step pass while the system has nothing to do, so that the Emit below has to bring it
  // back into the walk.
  w().Step(0.25f);
  ps->Emit(3);  // emitted while stopped: alive for a lifetime, then gone
  w().Step(0.25f);
  EXPECT_TRUE(ps->IsAlive());
  w().Step(0.25f);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  w().Step(0.25f);
  ps->Pause();
  w().Step(0.25f);  // paused: left alone, with its particles
  // Paused for 0.5 s, a whole lifetime: the particles would be dead by now if time had reached
  // them. Stop then starts their remaining 0.5 s, which takes two more steps.
  w().Step(0.25f);
  ps->Stop();  // the last particles live on from here, and die
  EXPECT_TRUE(ps->IsAlive());
  w().Step(0.25f);
  EXPECT_TRUE(ps->IsAlive());
  w().Step(0.25f);
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  w().Step(0.25f);
  w().Step(0.25f);
  // Playing after a full stop begins again from 0, so two steps give 0.5, with nothing carried
  // over from the earlier run.
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
}

TEST_F(ParticleTest, PlayOnAwakeStartsWithTheFieldsSetAfterAdding) {
  auto* byDefault = w().CreateObject("Fire")->AddComponent<ParticleSystem>();
  byDefault->startDelay = 0.5f;
  auto* off = w().CreateObject("Off")->AddComponent<ParticleSystem>();
  off->playOnAwake = false;
  auto* stopped = w().CreateObject("Stopped")->AddComponent<ParticleSystem>();
  // Stopping before the first step cancels the automatic start.
  stopped->Stop();
  w().Step(0.25f);
  EXPECT_TRUE(byDefault->isPlaying());
  // After one step 0.25 s of the 0.5 s delay has passed, so the system is playing but has not
  // begun to emit.
  EXPECT_FALSE(byDefault->isEmitting());  // its delay came after it was added
  EXPECT_FALSE(off->isPlaying());
  EXPECT_FALSE(stopped->isPlaying());

  byDefault->gameObject().SetActive(false);  // deactivation clears; activation plays again
  EXPECT_TRUE(byDefault->isStopped());
  byDefault->gameObject().SetActive(true);
  // Activation restarts the system at once, with no step in between.
  EXPECT_TRUE(byDefault->isPlaying());
}

}  // namespace
