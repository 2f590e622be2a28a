// Two worlds in one process (a host and a client in one test) each keep their own clock, random
// stream and objects: the facades Time, Random and Instantiate read the world that is running.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// What a game component sees through the facades each frame, and a copy it makes of a template.
class Sampler : public Component {
 public:
  std::shared_ptr<Template> spawn;
  std::vector<int64_t> frames;
  std::vector<float> draws;
  float awakeDraw = -1;
  void Awake() override { awakeDraw = Random::Value(); }
  void Update() override {
    frames.push_back(Time::frameCount());
    draws.push_back(Random::Value());
    if (spawn) Instantiate(*spawn);
  }
};

std::vector<float> Draws(uint64_t seed, int n) {
  SeededRandom r(seed);
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Value());
  return out;
}

TEST(TwoWorldsTest, EachWorldKeepsItsClockStreamAndObjects) {
  auto spawn = std::make_shared<Template>();
  spawn->root.name = "Spawned";
  World host(1);
  World client(2);  // created last: the old "current world" would have been this one throughout

  Sampler* h = host.CreateObject("h")->AddComponent<Sampler>();
  Sampler* c = client.CreateObject("c")->AddComponent<Sampler>();
  h->spawn = c->spawn = spawn;
  for (int i = 0; i < 3; ++i) host.Step();
  client.Step();
  host.Step();

  EXPECT_EQ(h->frames, (std::vector<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(c->frames, (std::vector<int64_t>{1}));
  // The awake draw and each frame's draw come from the object's own world's stream, in order.
  const auto hostStream = Draws(1, 5);
  const auto clientStream = Draws(2, 2);
  EXPECT_EQ(h->awakeDraw, hostStream[0]);
  EXPECT_EQ(h->draws, std::vector<float>(hostStream.begin() + 1, hostStream.end()));
  EXPECT_EQ(c->awakeDraw, clientStream[0]);
  EXPECT_EQ(c->draws, std::vector<float>(clientStream.begin() + 1, clientStream.end()));
  EXPECT_EQ(host.objectCount(), 5u);
  EXPECT_EQ(client.objectCount(), 2u);
}

TEST(TwoWorldsTest, TheLastWorldAliveAnswersBetweenFramesWhateverOrderWorldsGo) {
  auto a = std::make_unique<World>(1);
  auto b = std::make_unique<World>(2);
  EXPECT_EQ(&World::Current(), b.get());
  a.reset();  // the older one goes first
  EXPECT_EQ(&World::Current(), b.get());
  b.reset();
  EXPECT_EQ(World::TryCurrent(), nullptr);
}

}  // namespace
