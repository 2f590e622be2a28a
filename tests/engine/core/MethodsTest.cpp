// Methods callable by name get one id per name at registration; messages go by that id to every
// component whose type offers it, whatever the type, and through bases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Small components append a line to one shared list when called, so the list shows which methods
// ran, with what argument and in what order. Gong and Drum offer "MethodsHit" though neither
// derives from the other, BigGong gets its methods from Gong, and Quiet offers none. The fixture
// registers the four types and empties the list before a test body runs, since the id lookups need
// the names registered.
std::vector<std::string> heard;

class Gong : public Component {
 public:
  void Hit(int n) { heard.push_back("gong " + std::to_string(n)); }
  void Ring() { heard.push_back("gong ring"); }
  static void Reflect(Reflector<Gong>& r) { r.Method("MethodsHit", &Gong::Hit).Method("MethodsRing", &Gong::Ring); }
};
class BigGong : public Gong {};
class Drum : public Component {
 public:
  void Hit(int n) { heard.push_back("drum " + std::to_string(n)); }
  static void Reflect(Reflector<Drum>& r) { r.Method("MethodsHit", &Drum::Hit); }
};
class Quiet : public Component {};

class MethodsTest : public testing_support::WorldTest {
 protected:
  MethodsTest() {
    auto& r = TypeRegistry::Instance();
    r.Register<Gong>("MethodsGong");
    r.Register<BigGong, Gong>("MethodsBigGong");
    r.Register<Drum>("MethodsDrum");
    r.Register<Quiet>("MethodsQuiet");
    heard.clear();
  }
};

TEST_F(MethodsTest, OneIdPerNameSharedByEveryType) {
  const MethodId hit = MethodIdOf("MethodsHit");
  const MethodId ring = MethodIdOf("MethodsRing");
  ASSERT_NE(hit, kNoMethod);
  EXPECT_NE(hit, ring);
  EXPECT_EQ(MethodName(hit), "MethodsHit");
  EXPECT_EQ(MethodIdOf("MethodsNobodyHasThis"), kNoMethod);
  auto& r = TypeRegistry::Instance();
  EXPECT_EQ(r.Find("MethodsDrum")->Method(hit)->id, hit);
  EXPECT_EQ(r.Find("MethodsBigGong")->Method(ring)->name, "MethodsRing");  // inherited
  EXPECT_EQ(r.Find("MethodsDrum")->Method(ring), nullptr);
  // The no-method id must not match on a type that offers nothing.
  EXPECT_EQ(r.Find("MethodsQuiet")->Method(kNoMethod), nullptr);
}

TEST_F(MethodsTest, MessagesReachEveryOfferingComponentInOrder) {
  GameObject* band = w().CreateObject("Band");
  band->AddComponent<Drum>();
  band->AddComponent<Quiet>();
  band->AddComponent<BigGong>();
  GameObject* child = w().CreateObject("Child", &band->transform());
  child->AddComponent<Gong>();

  // SendMessage stays on this object: Drum and BigGong make 2, and the child's Gong is not called
  // though it offers the name.
  EXPECT_EQ(band->SendMessage(MethodIdOf("MethodsHit"), 7), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"drum 7", "gong 7"}));
  heard.clear();
  // BroadcastMessage goes down to children too: BigGong here and Gong on the child make 2, while
  // Drum has no "MethodsRing".
  EXPECT_EQ(band->BroadcastMessage(MethodIdOf("MethodsRing")), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"gong ring", "gong ring"}));
  heard.clear();
  EXPECT_EQ(band->SendMessage(MethodIdOf("MethodsNobodyHasThis")), 0);
  // Asking one component for a method it lacks returns false and runs nothing, so the list holds
  // just "drum 2".
  EXPECT_FALSE(band->GetComponent<Quiet>()->CallMethod(MethodIdOf("MethodsHit"), 1));
  EXPECT_TRUE(band->GetComponent<Drum>()->CallMethod(MethodIdOf("MethodsHit"), 2));
  EXPECT_EQ(heard, (std::vector<std::string>{"drum 2"}));
}

}  // namespace
