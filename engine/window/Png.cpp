// A small PNG writer: one IDAT chunk compressed by zlib, no filtering.
#include "engine/window/Png.h"

#include <zlib.h>

#include <fstream>

namespace engine {

// Packs an RGBA image from memory into PNG bytes and writes them to disk. WritePng calls
// EncodePng, which checks the image, lays out its rows, compresses them with zlib and frames each
// part through Chunk. Failure travels as an empty byte vector, which WritePng turns into false
// with an error text.
uint32_t Image8::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  // The casts come before the shifts because a uint8_t promotes to int, where 200 << 24 would not
  // fit.
  return (uint32_t(rgba[i]) << 24) | (uint32_t(rgba[i + 1]) << 16) | (uint32_t(rgba[i + 2]) << 8) | rgba[i + 3];
}

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The checksum starts after the length field: PNG's CRC covers only the type and the data.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image8& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return {};
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> raw;
  // Each row gains one filter byte: a 2 x 2 image needs (8 + 1) * 2 = 18 bytes.
  raw.reserve((row + 1) * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter: none
    const auto* p = image.rgba.data() + row * static_cast<size_t>(y);
    raw.insert(raw.end(), p, p + row);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
  // compress2 replaced the worst-case bound with the real size; the unused tail must not enter the
  // chunk.
  packed.resize(packedSize);

  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(image.width));
  PutU32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", {});
  return out;
}

bool WritePng(const Image8& image, const std::filesystem::path& file, std::string& error) {
  const std::vector<uint8_t> bytes = EncodePng(image);
  if (bytes.empty()) {
    error = "the image is empty";
    return false;
  }
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write failure still reaches the check below.
  out.close();
  if (!out) {
    error = "cannot write '" + file.string() + "'";
    return false;
  }
  return true;
}

}  // namespace engine
