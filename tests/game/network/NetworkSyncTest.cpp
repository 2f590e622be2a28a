// The networked soldier's synchronized state in bytes (full state, and changes by dirty bits), read
// back on the other side, and the lines of a message sent where no session can carry it.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/net/NetworkIdentity.h"
#include "game/GameTypes.h"
#include "game/network/CharacterManagerMultiplayer.h"
#include "game/network/CharacterMultiplayer.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

namespace {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::Vector3;
using game::CharacterMultiplayer;

testing_support::TypesRegistration reg{engine::RegisterEngineTypes, game::RegisterGameTypes};

std::string Hex(const std::vector<uint8_t>& b) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t v : b) s += std::string{digits[v >> 4], digits[v & 15]};
  return s;
}

// (1, 2, 3), (-1, 0, 0.5), true as bytes.
constexpr const char* kClicked = "0000803f0000004000004040";
constexpr const char* kTarget = "000080bf000000000000003f";
constexpr const char* kGoing = "01";

struct NetworkSyncTest : testing_support::WorldTest {
  CharacterMultiplayer& Soldier() {
    engine::GameObject* o = w().CreateObject("Soldier");
    return *o->AddComponent<CharacterMultiplayer>();
  }
  // A soldier whose three values were set through their setters, then the given bits left dirty.
  CharacterMultiplayer& Changed(uint32_t keepDirty) {
    CharacterMultiplayer& s = Soldier();
    s.SetClickedPosition({1, 2, 3});
    s.SetCurrentTargetPosition({-1, 0, 0.5f});
    s.SetGoingToClickedPos(true);
    s.ClearAllDirtyBits();
    if (keepDirty & 1) s.clickedPosition = {}, s.SetClickedPosition({1, 2, 3});
    if (keepDirty & 2) s.currentTargetPosition = {}, s.SetCurrentTargetPosition({-1, 0, 0.5f});
    if (keepDirty & 4) s.goingToClickedPos = false, s.SetGoingToClickedPos(true);
    return s;
  }
};

TEST_F(NetworkSyncTest, ChangesGoOutByDirtyBitsAndReadBackIntoTheFields) {
  struct Case {
    uint32_t dirty;
    std::string bytes;
    bool wrote;
  };
  const std::string c = kClicked, t = kTarget, g = kGoing;
  const Case cases[] = {
      {0, "00", false},      {1, "01" + c, true},         {2, "02" + t, true},
      {4, "04" + g, true},   {6, "06" + t + g, true},     {7, "07" + c + t + g, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dirty);
    CharacterMultiplayer& s = Changed(k.dirty);
    EXPECT_EQ(s.syncVarDirtyBits(), k.dirty);
    BinaryWriter out;
    EXPECT_EQ(s.OnSerialize(out, false), k.wrote);
    EXPECT_EQ(Hex(out.Bytes()), k.bytes);

    CharacterMultiplayer& copy = Soldier();
    BinaryReader in(out.Bytes());
    copy.OnDeserialize(in, false);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(copy.clickedPosition, (k.dirty & 1) ? Vector3(1, 2, 3) : Vector3(0));
    EXPECT_EQ(copy.currentTargetPosition, (k.dirty & 2) ? Vector3(-1, 0, 0.5f) : Vector3(0));
    EXPECT_EQ(copy.goingToClickedPos, (k.dirty & 4) != 0);
    EXPECT_EQ(copy.syncVarDirtyBits(), 0u) << "values read go straight into the fields";
  }
  // A first copy carries all three, with no mask, whatever is dirty.
  CharacterMultiplayer& s = Changed(0);
  BinaryWriter full;
  EXPECT_TRUE(s.OnSerialize(full, true));
  EXPECT_EQ(Hex(full.Bytes()), c + t + g);
  // An unchanged value marks nothing.
  s.SetGoingToClickedPos(true);
  EXPECT_EQ(s.syncVarDirtyBits(), 0u);
}

TEST_F(NetworkSyncTest, BadStateFailsTheReadAndLeavesTheFields) {
  const std::string c = kClicked;
  const char* cases[] = {
      "08",                  // a bit that names no value
      "01000080",            // short
      "04",                  // the mask without its value
      "0402",                // a boolean that is neither 0 nor 1
      "ffffffffff",          // an over-long packed mask
  };
  for (const char* hex : cases) {
    SCOPED_TRACE(hex);
    std::vector<uint8_t> bytes;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2) bytes.push_back(std::stoi(std::string(hex + i, 2), nullptr, 16));
    CharacterMultiplayer& copy = Soldier();
    copy.clickedPosition = {7, 7, 7};
    BinaryReader in(bytes);
    copy.OnDeserialize(in, false);
    EXPECT_FALSE(in.Ok());
    EXPECT_EQ(copy.clickedPosition, Vector3(7, 7, 7));
    EXPECT_FALSE(copy.goingToClickedPos);
  }
}

TEST_F(NetworkSyncTest, MessagesWithoutASessionAreDroppedWithTheirLines) {
  engine::GameObject* o = w().CreateObject("Player");
  o->AddComponent<engine::NetworkIdentity>();
  auto* army = o->AddComponent<game::CharacterManagerMultiplayer>();
  auto* soldier = o->AddComponent<CharacterMultiplayer>();
  army->CallCmdSpawnUnit({1, 2, 3}, 0);
  soldier->CallCmdGoToClickedPosition({1, 2, 3});
  army->CallRpcAddTags(1, "a", "b", "c", engine::Color::Red());
  soldier->CallRpcResumeAgent();
  EXPECT_TRUE(log.Contains("Command function CmdSpawnUnit called on server."));
  EXPECT_TRUE(log.Contains("Command function CmdGoToClickedPosition called on server."));
  EXPECT_TRUE(log.Contains("RPC Function RpcAddTags called on client."));
  EXPECT_TRUE(log.Contains("RPC Function RpcResumeAgent called on client."));
  EXPECT_EQ(o->tag, "Untagged");
}

}  // namespace
