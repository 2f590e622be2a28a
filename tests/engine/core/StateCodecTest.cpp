// State bytes from damaged or forged input, handles across worlds, and the world's state hash:
// what it sees (template and live fields, the game stream) and what it must not (presentation).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/StateCodec.h"
#include "engine/core/World.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };
VARNDEL_ENUM_NAMES(Mood, "Calm", "Angry")

class Tracked : public Component {
 public:
  int lives = 10;
  std::vector<int> marks;
  Mood mood = Mood::Calm;
  bool alert = false;
  Ref<GameObject> target;
  Ref<Tracked> buddy;
  float glow = 0;  // shown only
  void (Tracked::*step)() = nullptr;

  void Walk() {}
  void Run() {}
  void Hide() {}  // never named

  static void Reflect(Reflector<Tracked>& r) {
    StepNames<Tracked>::Name("Walk", &Tracked::Walk);
    StepNames<Tracked>::Name("Run", &Tracked::Run);
    r.Field("lives", &Tracked::lives)
        .Live("marks", &Tracked::marks)
        .Live("mood", &Tracked::mood)
        .Live("alert", &Tracked::alert)
        .Live("target", &Tracked::target)
        .Live("buddy", &Tracked::buddy)
        .Live("step", &Tracked::step)
        .Presentation("glow", &Tracked::glow);
  }
};

testing_support::TypesRegistration reg{+[] { TypeRegistry::Instance().Register<Tracked>("Tracked"); }};

class StateCodecTest : public testing_support::WorldTest {
 protected:
  Tracked& Make(const char* name) { return *w().CreateObject(name)->AddComponent<Tracked>(); }
  std::vector<uint8_t> Bytes(Tracked& t) {
    BinaryWriter out;
    WriteComponentState(t, out, WorldObjectIds(w()));
    return out.Take();
  }
};

// Byte offsets in Tracked's form: lives (packed), marks count, marks..., mood, alert, ...
struct Damage {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* error;
};

class DamagedInput : public StateCodecTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedInput, FailsNamingTheField) {
  Tracked& t = Make("t");
  BinaryReader in(GetParam().bytes);
  std::string error;
  EXPECT_FALSE(ReadComponentState(t, in, WorldObjectIds(w()), error));
  EXPECT_FALSE(in.Ok());
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedInput,
    ::testing::Values(
        Damage{"Empty", {}, "Tracked.lives"},
        // A forged count must not allocate four billion elements.
        Damage{"HugeListCount", {0x02, 0xff, 0xff, 0xff, 0xff, 0x0f, 0x00}, "Tracked.marks: list of 4294967295"},
        Damage{"UnnamedMood", {0x02, 0x00, 0x08}, "Tracked.mood: enumeration value 4 out of range"},
        Damage{"FlagByteTwo", {0x02, 0x00, 0x02, 0x02}, "Tracked.alert"},
        // target is a GameObject handle; serial 1 slot 1 is the Transform, not a scene object.
        Damage{"WrongTypeHandle",
               {0x02, 0x00, 0x00, 0x00, 0x01, 0x01},
               "Tracked.target: object 1/1 is of the wrong type"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StateCodecTest, HandlesCrossWorldsByCreationNumber) {
  Tracked& a = Make("a");
  Tracked& b = Make("b");
  a.target = &b.gameObject();
  a.buddy = &b;
  a.marks = {4, -7};
  const auto bytes = Bytes(a);

  World other(1);
  other.CreateObject("a")->AddComponent<Tracked>();
  Tracked* b2 = other.CreateObject("b")->AddComponent<Tracked>();
  Tracked* a2 = other.FindBySerial(1)->GetComponent<Tracked>();
  BinaryReader in(bytes);
  std::string error;
  ASSERT_TRUE(ReadComponentState(*a2, in, WorldObjectIds(other), error)) << error;
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(a2->target.Get(), &b2->gameObject());
  EXPECT_EQ(a2->buddy.Get(), b2);
  EXPECT_EQ(a2->marks, (std::vector<int>{4, -7}));

  // An id the reading world does not have reads as none, not as garbage.
  World empty(1);
  empty.CreateObject("a")->AddComponent<Tracked>();
  Tracked* a3 = empty.FindBySerial(1)->GetComponent<Tracked>();
  BinaryReader in3(bytes);
  ASSERT_TRUE(ReadComponentState(*a3, in3, WorldObjectIds(empty), error)) << error;
  EXPECT_EQ(a3->target.Get(), nullptr);
}

TEST_F(StateCodecTest, StepsCrossByNameAndAnUnnamedStepIsRefused) {
  Tracked& a = Make("a");
  a.step = &Tracked::Run;
  const auto bytes = Bytes(a);
  EXPECT_NE(DumpWorld(w()).find("a[1]/Tracked.step = \"Run\"\n"), std::string::npos) << DumpWorld(w());

  World other(1);
  Tracked* a2 = other.CreateObject("a")->AddComponent<Tracked>();
  BinaryReader in(bytes);
  std::string error;
  ASSERT_TRUE(ReadComponentState(*a2, in, WorldObjectIds(other), error)) << error;
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(a2->step, &Tracked::Run);

  // A step the class never named cannot be carried: its bytes fail to read, naming the field.
  a.step = &Tracked::Hide;
  const auto unnamed = Bytes(a);
  BinaryReader in2(unnamed);
  EXPECT_FALSE(ReadComponentState(*a2, in2, WorldObjectIds(other), error));
  EXPECT_NE(error.find("Tracked.step"), std::string::npos) << error;
}

TEST_F(StateCodecTest, WorldHashFollowsStateNotPresentation) {
  // Two worlds of one seed, stepped alike, hash alike; the hash moves with a live field, a game
  // draw, a transform or a frame, and stays with a presentation field or a presentation draw.
  auto build = [](World& world) {
    world.CreateObject("a")->AddComponent<Tracked>();
    world.Step();
  };
  World other(12345);
  build(w());
  build(other);
  const uint64_t base = HashWorldState(w());
  ASSERT_EQ(HashWorldState(other), base);

  Tracked& t = *other.FindBySerial(1)->GetComponent<Tracked>();
  t.glow = 3;
  other.presentationRandom().Value();
  EXPECT_EQ(HashWorldState(other), base);

  struct Change {
    const char* what;
    std::function<void(World&)> apply;
  };
  const std::vector<Change> changes{
      {"live field", [](World& x) { x.FindBySerial(1)->GetComponent<Tracked>()->mood = Mood::Angry; }},
      {"template field", [](World& x) { x.FindBySerial(1)->GetComponent<Tracked>()->lives = 9; }},
      {"game draw", [](World& x) { x.random().Value(); }},
      {"position",
       [](World& x) {
         x.FindBySerial(1)->transform().SetPosition({0, 0, 1});
       }},
      {"frame", [](World& x) { x.Step(); }},
  };
  for (const auto& c : changes) {
    World changed(12345);
    build(changed);
    c.apply(changed);
    EXPECT_NE(HashWorldState(changed), base) << c.what;
  }
}

TEST_F(StateCodecTest, StaticStateJoinsTheHashAndTheDump) {
  static int gold = 5;
  RegisterStaticState("StateCodecTest").Field("gold", &gold);
  const uint64_t before = HashWorldState(w());
  gold = 6;
  EXPECT_NE(HashWorldState(w()), before);
  EXPECT_NE(DumpWorld(w()).find("StateCodecTest.gold = 6\n"), std::string::npos) << DumpWorld(w());
  gold = 5;
  EXPECT_EQ(HashWorldState(w()), before);
  // Listing the owner again replaces its fields rather than adding a second walk of them.
  RegisterStaticState("StateCodecTest").Field("gold", &gold);
  EXPECT_EQ(HashWorldState(w()), before);
}

TEST_F(StateCodecTest, DumpNamesObjectTypeAndField) {
  Tracked& t = Make("Soldier");
  t.mood = Mood::Angry;
  const std::string dump = DumpWorld(w());
  EXPECT_NE(dump.find("Soldier[1]/Tracked.mood = \"Angry\"\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Soldier[1]/Tracked.glow = 0"), std::string::npos) << dump;
}

}  // namespace
