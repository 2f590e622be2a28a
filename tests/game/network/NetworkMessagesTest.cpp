// The wire form of the fourteen battle messages: ids from the string hash, golden envelope bytes
// for each, a reader round trip, and a short, long or bad argument list read as nothing.
#include <gtest/gtest.h>

#include <functional>

#include "game/network/NetworkMessages.h"

namespace {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::Color;
using engine::Quaternion;
using engine::Vector3;
namespace msg = game::msg;

// Two lower-case digits a byte, high half first: 0xa5 gives 10 and 5, so "a5".
std::string Hex(const std::vector<uint8_t>& b) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t v : b) {
    s += digits[v >> 4];
    s += digits[v & 15];
  }
  return s;
}

// Writes the message with fixed arguments from sender 3, then reads it back and writes it again.
template <class... A>
std::function<void()> Case(const game::NetMessageDef<A...>& def, uint32_t expectedId, const char* golden, A... args) {
  // Captures by copy, the message definition included, because the closure runs after Case has
  // returned and its parameters are gone.
  return [=] {
    SCOPED_TRACE(def.name);
    EXPECT_EQ(def.id, expectedId);
    BinaryWriter w;
    def.Write(w, 3, args...);
    // The size slot is still zero here, as FinishMessage is not called, so each golden string
    // starts with 0000.
    EXPECT_EQ(Hex(w.Bytes()), golden);
    BinaryReader r(w.Bytes());
    // The envelope has to be read off in this order, since Read expects the reader to stand at the
    // first argument.
    EXPECT_EQ(r.ReadI16(), 0);
    EXPECT_EQ(r.ReadI16(), static_cast<int16_t>(def.kind));
    EXPECT_EQ(r.ReadPackedU32(), def.id);
    EXPECT_EQ(engine::ReadNetId(r), 3u);
    auto back = def.Read(r);
    // A failure leaves only this closure, before the empty result is dereferenced, and the other
    // messages still run.
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == std::make_tuple(args...));
    // One byte short and one byte over are both nothing.
    if (w.Size() > 7) {
      // RpcResumeAgent has no arguments, so its ten bytes are all envelope and the cut takes the
      // sender; Read must then give nothing on a reader that has already failed.
      std::vector<uint8_t> shortBytes(w.Bytes().begin(), w.Bytes().end() - 1);
      BinaryReader s(shortBytes);
      s.ReadI16(), s.ReadI16(), s.ReadPackedU32(), engine::ReadNetId(s);
      EXPECT_FALSE(def.Read(s).has_value());
    }
    // The arguments themselves are whole here, so only the leftover byte can make Read refuse.
    std::vector<uint8_t> longBytes = w.Bytes();
    longBytes.push_back(0);
    BinaryReader l(longBytes);
    l.ReadI16(), l.ReadI16(), l.ReadPackedU32(), engine::ReadNetId(l);
    EXPECT_FALSE(def.Read(l).has_value());
  };
}

TEST(NetworkMessages, TheFourteenIdsGoldenBytesAndRoundTrips) {
  using game::ObjectRef;
  using std::string;
  // Layout: size, kind (5 command, 2 remote call), packed id, sender, arguments. Floats are
  // little-endian, so 1 is 0000803f; a string has its length first, 0d for the 13 characters of
  // "Player 1 unit". Packed numbers carry seven bits a byte, low bits first: 300 is ac02, and -1
  // takes five bytes, ffffffff0f.
  const std::vector<std::function<void()>> cases = {
      Case(msg::CmdSpawnUnit, 0xA546AAA9, "00000500a9d59aaa0a030000803f0000004000004040ffffffff0f", Vector3(1, 2, 3), -1),
      Case(msg::CmdSpawnExplosion, 0x24325110, "0000050090a2c9a10203000080c0000000000000b040", Vector3(-4, 0, 5.5f)),
      Case(msg::CmdEnemyUnitKilled, 0x93460C53,
           "00000500d398989a09030d506c61796572203120756e697406417263686572", string("Player 1 unit"),
           string("Archer")),
      Case(msg::RpcAddTags, 0xF92BC14E,
           "00000200ce82afc90f03090d506c61796572203220756e69740d506c61796572203120756e69740f506c61796572203120636173"
           "746c6500000000000000000000803f0000803f",
           ObjectRef{9}, string("Player 2 unit"), string("Player 1 unit"), string("Player 1 castle"),
           Color(0, 0, 1, 1)),
      Case(msg::RpcEnemyUnitKilled, 0x483D01BD, "00000200bd83f4c104030d506c61796572203220756e6974064b6e69676874",
           string("Player 2 unit"), string("Knight")),
      Case(msg::CmdGoToClickedPosition, 0xFEBF2BDC, "00000500dcd7fcf50f030000204100000000000020c1", Vector3(10, 0, -10)),
      Case(msg::RpcSetClosestCastle, 0x787C6036, "00000200b6c0f1c3070300007042000000000000000002", Vector3(60, 0, 0), 2),
      Case(msg::RpcSetCurrentTarget, 0x9DBBB3EF, "00000200efe7eeed0903ac02", ObjectRef{300}),
      Case(msg::RpcChangeDestination, 0x1A010E57, "00000200d79c84d0010303", 3),
      Case(msg::RpcSetAnimation, 0x8401FD89, "0000020089fb87a008030941747461636b696e6700", string("Attacking"), false),
      Case(msg::RpcResumeAgent, 0xDFFD49B1, "00000200b193f5ff0d03"),
      Case(msg::RpcEndBattle, 0x89BFD7BE, "00000200beafffcd08030000000000807a43cdcca6420c07", 0.f, 250.5f, 83.4f, 12, 7),
      Case(msg::CmdShoot, 0xBA843668, "00000500e8ec90d40b03000000000000003f000000000000803f",
           Quaternion(1, 0, 0.5f, 0)),
      Case(msg::RpcAssignArrow, 0x6305924D, "00000200cda49698060300", ObjectRef{0}),
  };
  // Building the list checks nothing; the expectations run here.
  for (const auto& c : cases) c();
}

TEST(NetworkMessages, SignedValuesTravelPackedAndComeBackTheSame) {
  // 127 and 128 lie on either side of the one-byte limit, and the negative values set the top bit
  // and need the full length.
  for (int32_t v : {0, 1, -1, 127, 128, INT32_MIN, INT32_MAX}) {
    BinaryWriter w;
    engine::WritePackedInt(w, v);
    BinaryReader r(w.Bytes());
    EXPECT_EQ(engine::ReadPackedInt(r), v);
    // The reader must consume exactly what was written, or the next argument would be read from
    // the wrong place.
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(NetworkMessages, ABooleanOtherThanZeroOrOneIsMalformed) {
  BinaryWriter w;
  // Arguments only, with no envelope, because Read starts after it. The string is good, so the
  // byte 2 in the boolean's place is the sole reason for refusal.
  w.WriteString("Attacking");
  w.WriteU8(2);
  BinaryReader r(w.Bytes());
  EXPECT_FALSE(msg::RpcSetAnimation.Read(r).has_value());
}

}  // namespace
