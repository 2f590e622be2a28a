// Byte forms of BinaryWriter and BinaryReader. Multi-byte values are little-endian whatever the
// host, so two machines of different kinds read each other's bytes.
#include "engine/core/BinaryStream.h"

#include <bit>
#include <cstring>

namespace engine {

// The low byte goes first: 0x1234 is stored as 34 12.
void BinaryWriter::WriteU16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void BinaryWriter::WriteU32(uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(v >> shift));
}

void BinaryWriter::WriteU64(uint64_t v) {
  for (int shift = 0; shift < 64; shift += 8) bytes_.push_back(static_cast<uint8_t>(v >> shift));
}

// The bit pattern is kept, so negative zero and infinities come back exactly.
void BinaryWriter::WriteFloat(float v) { WriteU32(std::bit_cast<uint32_t>(v)); }

// Writes seven bits per byte, lowest group first, with the top bit set while more follow. 300
// becomes AC 02; zero takes one byte and the largest value five.
void BinaryWriter::WritePackedU32(uint32_t v) {
  while (v >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(v));
}

void BinaryWriter::WriteString(std::string_view s) {
  WritePackedU32(static_cast<uint32_t>(s.size()));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void BinaryWriter::WriteBytes(std::span<const uint8_t> data) {
  bytes_.insert(bytes_.end(), data.begin(), data.end());
}

// Overwrites bytes already written and never grows the buffer, so a placeholder must be written
// first.
void BinaryWriter::PatchU16(size_t offset, uint16_t v) {
  if (offset + 2 > bytes_.size()) return;
  bytes_[offset] = static_cast<uint8_t>(v);
  bytes_[offset + 1] = static_cast<uint8_t>(v >> 8);
}

// Failure is sticky: after one failed read the later ones fail too, so a caller can read a whole
// message and test once. Comparing with the bytes left avoids a sum pos_ + count that could
// overflow.
bool BinaryReader::Take(size_t count, const uint8_t*& out) {
  if (failed_ || count > data_.size() - pos_) {
    failed_ = true;
    return false;
  }
  out = data_.data() + pos_;
  pos_ += count;
  return true;
}

uint8_t BinaryReader::ReadU8() {
  const uint8_t* p = nullptr;
  return Take(1, p) ? p[0] : 0;
}

bool BinaryReader::ReadBool() {
  const uint8_t b = ReadU8();
  // Bytes other than 0 and 1 fail the reader instead of counting as true.
  if (b > 1) failed_ = true;
  return b == 1 && !failed_;
}

uint16_t BinaryReader::ReadU16() {
  const uint8_t* p = nullptr;
  if (!Take(2, p)) return 0;
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t BinaryReader::ReadU32() {
  const uint8_t* p = nullptr;
  if (!Take(4, p)) return 0;
  uint32_t v = 0;
  // Runs from the last byte down, so 78 56 34 12 gives 0x12345678.
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

uint64_t BinaryReader::ReadU64() {
  const uint8_t* p = nullptr;
  if (!Take(8, p)) return 0;
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

float BinaryReader::ReadFloat() { return std::bit_cast<float>(ReadU32()); }

uint32_t BinaryReader::ReadPackedU32() {
  uint32_t v = 0;
  for (int i = 0; i < 5; ++i) {
    const uint8_t b = ReadU8();
    if (failed_) return 0;
    // The fifth byte holds only the top four bits; anything more does not fit 32 bits.
    if (i == 4 && b > 0x0F) break;
    // For AC 02 the first pass gives 44 and the second adds 2 << 7 = 256, making 300.
    v |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) return v;
  }
  failed_ = true;
  return 0;
}

std::string BinaryReader::ReadString() {
  const uint32_t size = ReadPackedU32();
  // The claimed length is tested before any text is copied.
  if (size > maxString_) failed_ = true;
  const uint8_t* p = nullptr;
  if (failed_ || !Take(size, p)) return {};
  return std::string(reinterpret_cast<const char*>(p), size);
}

std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
  const uint8_t* p = nullptr;
  // Take checks count against the data left before the vector is allocated, so an oversized count
  // costs no memory.
  if (!Take(count, p)) return {};
  return std::vector<uint8_t>(p, p + count);
}

}  // namespace engine
