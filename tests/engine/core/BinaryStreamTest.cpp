// Byte forms of the binary writer and the reader's refusal of short, over-long and garbled input.
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/BinaryStream.h"

using namespace engine;

namespace {

using Bytes = std::vector<uint8_t>;

// Checks the exact bytes the binary writer produces, reads them back, and then feeds the reader
// broken input. A packed number holds seven bits in a byte, lowest bits first, with the top bit
// set while more bytes follow. The reader keeps its failed state: after one bad read it reports
// nothing remaining and later reads give zero.
struct PackedCase {
  uint32_t value;
  Bytes bytes;
};

class PackedU32Test : public testing::TestWithParam<PackedCase> {};

TEST_P(PackedU32Test, WritesAndReadsBack) {
  BinaryWriter w;
  w.WritePackedU32(GetParam().value);
  EXPECT_EQ(w.Bytes(), GetParam().bytes);
  BinaryReader r(w.Bytes());
  EXPECT_EQ(r.ReadPackedU32(), GetParam().value);
  EXPECT_TRUE(r.AtEnd());
}

// The values sit on both sides of the steps to two and three bytes. For 128 the low seven bits are
// 0, giving 0x80 with the continue bit, and the 1 above them follows as 0x01.
INSTANTIATE_TEST_SUITE_P(Boundaries, PackedU32Test,
                         testing::Values(PackedCase{0, {0x00}}, PackedCase{127, {0x7F}},
                                         PackedCase{128, {0x80, 0x01}},
                                         PackedCase{16383, {0xFF, 0x7F}},
                                         PackedCase{16384, {0x80, 0x80, 0x01}},
                                         PackedCase{0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}));

TEST(BinaryStreamTest, FixedFormsAreLittleEndianAndRoundTrip) {
  BinaryWriter w;
  w.WriteI16(-2);
  w.WriteU32(0x01020304u);
  w.WriteFloat(1.0f);
  w.WriteBool(true);
  w.WriteString("ab");
  w.WriteU64(0x0102030405060708ull);
  // -2 is 0xFFFE, so FE comes first. 1.0f has the bits 0x3F800000. The string is its length, 2,
  // and then its characters with no terminator.
  EXPECT_EQ(w.Bytes(), (Bytes{0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F, 0x01,
                              0x02, 'a', 'b', 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));

  // The bytes carry no type marks, so the reads must follow the order of the writes.
  BinaryReader r(w.Bytes());
  EXPECT_EQ(r.ReadI16(), -2);
  EXPECT_EQ(r.ReadU32(), 0x01020304u);
  EXPECT_EQ(r.ReadFloat(), 1.0f);
  EXPECT_TRUE(r.ReadBool());
  EXPECT_EQ(r.ReadString(), "ab");
  EXPECT_EQ(r.ReadU64(), 0x0102030405060708ull);
  EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryStreamTest, PatchFillsAReservedSlot) {
  BinaryWriter w;
  w.WriteI16(0);
  w.WriteU8(9);
  // Two reserved bytes and one more make a size of 3, stored over the zeros as 03 00.
  w.PatchU16(0, static_cast<uint16_t>(w.Size()));
  w.PatchU16(2, 7);  // past the end: ignored
  EXPECT_EQ(w.Bytes(), (Bytes{0x03, 0x00, 0x09}));
}

struct BadCase {
  const char* name;
  Bytes bytes;
  int reads;  // 0 u32, 1 packed, 2 string, 3 bool, 4 bytes(4)
};

class BinaryReaderRejectsTest : public testing::TestWithParam<BadCase> {};

TEST_P(BinaryReaderRejectsTest, FailsAndStaysFailed) {
  const BadCase& c = GetParam();
  // With a limit of 8, the nine-character string is refused although all its bytes are present.
  BinaryReader r(c.bytes, /*maxString=*/8);
  switch (c.reads) {
    case 0: EXPECT_EQ(r.ReadU32(), 0u); break;
    case 1: EXPECT_EQ(r.ReadPackedU32(), 0u); break;
    case 2: EXPECT_EQ(r.ReadString(), ""); break;
    case 3: r.ReadBool(); break;
    default: EXPECT_TRUE(r.ReadBytes(4).empty()); break;
  }
  EXPECT_FALSE(r.Ok()) << c.name;
  EXPECT_EQ(r.Remaining(), 0u);
  // Once failed, nothing further is read even where bytes remain.
  EXPECT_EQ(r.ReadU8(), 0u);
  EXPECT_FALSE(r.Ok());
}

// Four bytes carry 28 bits, so the fifth may add only four: 0x0F is its highest value and 0x1F is
// too much.
INSTANTIATE_TEST_SUITE_P(
    Garbage, BinaryReaderRejectsTest,
    testing::Values(BadCase{"short u32", {1, 2, 3}, 0}, BadCase{"empty packed", {}, 1},
                    BadCase{"unterminated packed", {0x80, 0x80}, 1},
                    BadCase{"packed over 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, 1},
                    BadCase{"six-byte packed", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, 1},
                    BadCase{"string longer than data", {0x05, 'a', 'b'}, 2},
                    BadCase{"string over the limit", {0x09, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2},
                    BadCase{"string size overflowing", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'x'}, 2},
                    BadCase{"bool not 0 or 1", {0x02, 0x00}, 3},
                    BadCase{"bytes past the end", {1, 2, 3}, 4}),
    [](const testing::TestParamInfo<BadCase>& p) {
      std::string n = p.param.name;
      // GoogleTest accepts only letters, digits and underscores here, so "short u32" becomes
      // "short_u32".
      for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(BinaryStreamTest, FloatsKeepTheirBits) {
  const float values[] = {-0.0f, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::denorm_min()};
  BinaryWriter w;
  for (float v : values) w.WriteFloat(v);
  w.WriteFloat(std::numeric_limits<float>::quiet_NaN());
  BinaryReader r(w.Bytes());
  // Compared as floats, -0 and 0 would be equal and a lost sign would pass.
  for (float v : values) EXPECT_EQ(std::bit_cast<uint32_t>(r.ReadFloat()), std::bit_cast<uint32_t>(v));
  EXPECT_TRUE(std::isnan(r.ReadFloat()));
  EXPECT_TRUE(r.AtEnd());
}

}  // namespace
