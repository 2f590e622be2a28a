// The modules' turns in a frame come from one table, in the order of the frame contract, and not
// from which module was created first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

TEST(ModuleOrderTest, TheTableIsTheFrameContract) {
  using P = FramePhase;
  using S = ModuleSlot;
  const std::vector<FrameTurn> expected{
      {P::Begin, S::Network},     {P::Begin, S::Input},        {P::Begin, S::EventSystem}, {P::Fixed, S::Physics},
      {P::Advance, S::Animation}, {P::Advance, S::Navigation}, {P::Advance, S::Media},     {P::Gui, S::EventSystem},
      {P::End, S::Scene},         {P::End, S::Navigation},     {P::End, S::Network},
  };
  EXPECT_EQ(std::vector<FrameTurn>(std::begin(kFrameOrder), std::end(kFrameOrder)), expected);
}

std::vector<std::string> journal;

// Stand-ins that take the slots of real modules and write down their turns.
template <ModuleSlot Slot>
class Recorder : public WorldModule {
 public:
  static constexpr ModuleSlot kSlot = Slot;
  explicit Recorder(World&) {}
  void FrameBegin() override { Note("begin"); }
  void FixedStep(float) override { Note("fixed"); }
  void Advance(float) override { Note("advance"); }
  void Gui() override { Note("gui"); }
  void FrameEnd() override { Note("end"); }

 private:
  static void Note(const char* what) { journal.push_back(std::to_string(static_cast<int>(Slot)) + " " + what); }
};

using Net = Recorder<ModuleSlot::Network>;
using Anim = Recorder<ModuleSlot::Animation>;
using Media = Recorder<ModuleSlot::Media>;
using Scene = Recorder<ModuleSlot::Scene>;

class ModuleTurns : public testing_support::WorldTest {};

TEST_F(ModuleTurns, CreationOrderDoesNotDecide) {
  // Created last-first; the frame still runs them in table order.
  w().Module<Scene>();
  w().Module<Media>();
  w().Module<Anim>();
  w().Module<Net>();
  EXPECT_EQ(w().FindModule<Media>(), &w().Module<Media>());
  journal.clear();
  w().Step(0.02f);
  const auto n = [](ModuleSlot s, const char* what) { return std::to_string(static_cast<int>(s)) + " " + what; };
  // Only the turns the table gives: the network begins and ends the frame, animation precedes
  // audio, the scene load precedes the network send; nobody gets a turn it has no row for.
  EXPECT_EQ(journal, (std::vector<std::string>{n(ModuleSlot::Network, "begin"), n(ModuleSlot::Animation, "advance"),
                                               n(ModuleSlot::Media, "advance"), n(ModuleSlot::Scene, "end"),
                                               n(ModuleSlot::Network, "end")}));
}

}  // namespace
