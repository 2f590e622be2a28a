// Little-endian binary writer and bounds-checked reader: the byte form of reflected state, of
// network messages and of anything else that crosses a process boundary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Appends values to a growing byte buffer. Every form here has a matching Read in BinaryReader.
class BinaryWriter {
 public:
  void WriteU8(uint8_t v) { bytes_.push_back(v); }
  void WriteBool(bool v) { WriteU8(v ? 1 : 0); }  ///< one byte, 0 or 1
  void WriteI16(int16_t v) { WriteU16(static_cast<uint16_t>(v)); }
  void WriteU16(uint16_t v);
  void WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }
  void WriteU32(uint32_t v);
  void WriteU64(uint64_t v);
  void WriteFloat(float v);  ///< IEEE 754 single, bit for bit
  /// 1 to 5 bytes, 7 bits a byte, low bits first; the top bit says another byte follows.
  void WritePackedU32(uint32_t v);
  /// Packed byte count, then the bytes as they are (UTF-8 for texts).
  void WriteString(std::string_view s);
  void WriteBytes(std::span<const uint8_t> data);

  /// Overwrites two bytes already written, e.g. a size slot reserved at the start of a message.
  void PatchU16(size_t offset, uint16_t v);

  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  void Clear() { bytes_.clear(); }

 private:
  std::vector<uint8_t> bytes_;
};

/// Reads what BinaryWriter wrote from a byte range it does not own. A read past the end, an
/// over-long packed number or a string longer than the limit sets the failure flag and yields a
/// zero value; once failed, every later read fails too, so a caller may read a whole message and
/// test Ok() once at the end.
class BinaryReader {
 public:
  static constexpr uint32_t kDefaultMaxString = 64 * 1024;  ///< bytes

  explicit BinaryReader(std::span<const uint8_t> data, uint32_t maxString = kDefaultMaxString)
      : data_(data), maxString_(maxString) {}

  uint8_t ReadU8();
  bool ReadBool();  ///< any byte other than 0 or 1 is a failure
  int16_t ReadI16() { return static_cast<int16_t>(ReadU16()); }
  uint16_t ReadU16();
  int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
  uint32_t ReadU32();
  uint64_t ReadU64();
  float ReadFloat();
  uint32_t ReadPackedU32();
  std::string ReadString();
  /// Exactly `count` bytes, or a failure with nothing returned.
  std::vector<uint8_t> ReadBytes(size_t count);

  bool Ok() const { return !failed_; }
  /// Marks the stream as failed, e.g. when a value read is out of its allowed range.
  void Fail() { failed_ = true; }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return failed_ ? 0 : data_.size() - pos_; }
  /// Everything was read and nothing failed.
  bool AtEnd() const { return !failed_ && pos_ == data_.size(); }

 private:
  bool Take(size_t count, const uint8_t*& out);

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  uint32_t maxString_;
  bool failed_ = false;
};

}  // namespace engine
