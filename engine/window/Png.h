// Writing RGBA images as PNG files, for screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// An 8-bit RGBA image, rows from the top.
struct Image8 {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  ///< width * height * 4 bytes

  /// The pixel at (x, y) from the top-left, as 0xRRGGBBAA.
  uint32_t At(int x, int y) const;
};

/// The PNG file bytes of `image`; empty when the image is empty or inconsistent.
std::vector<uint8_t> EncodePng(const Image8& image);
/// Writes `image` to `file`; false with `error` when it cannot.
bool WritePng(const Image8& image, const std::filesystem::path& file, std::string& error);

}  // namespace engine
