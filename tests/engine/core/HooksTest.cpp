// The registry notes which engine hooks a type overrides, through any depth of bases, so a
// dispatcher neither misses a listener nor stops at a component that does not listen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class Silent : public Component {};
class Clicks : public Component {
 public:
  void OnPointerClick() override {}
};
class ClicksAndTouches : public Clicks {
 public:
  void OnTriggerEnter(Collider*) override {}
};
class Inherits : public ClicksAndTouches {};

TEST(HooksTest, RegistryNotesOverriddenHooksThroughBases) {
  auto& r = TypeRegistry::Instance();
  EXPECT_EQ(r.Register<Silent>("HooksSilent").hooks, 0u);
  EXPECT_EQ(r.Register<Clicks>("HooksClicks").hooks, HookBit(Hook::PointerClick));
  EXPECT_EQ(r.Register<Inherits>("HooksInherits").hooks, HookBit(Hook::PointerClick) | HookBit(Hook::TriggerEnter));
}

class HooksWorld : public testing_support::WorldTest {};

TEST_F(HooksWorld, NotifyReachesListenersOnlyAndSurvivesADestroyingReceiver) {
  TypeRegistry::Instance().Register<Silent>("HooksSilent");
  struct Killer : Component {
    int calls = 0;
    void OnMouseDown() override {
      ++calls;
      world().DestroyImmediate(&gameObject());
    }
  };
  TypeRegistry::Instance().Register<Killer>("HooksKiller");
  GameObject* o = w().CreateObject("o");
  o->AddComponent<Silent>();
  auto* first = o->AddComponent<Killer>();
  o->AddComponent<Killer>();
  EXPECT_TRUE(o->Listens(Hook::MouseDown));
  EXPECT_FALSE(o->Listens(Hook::MouseUp));
  int seen = 0;
  Ref<Killer> firstRef(first);
  o->Notify(Hook::MouseDown, [&](Component& c) {
    ++seen;
    c.OnMouseDown();
  });
  EXPECT_EQ(seen, 1);  // the second receiver went with the object
  EXPECT_FALSE(firstRef);
}

}  // namespace
