// Text runs rasterised by the font library into textures, kept while they are drawn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextCache {
 public:
  struct Entry {
    unsigned texture = 0;
    int width = 0, height = 0;  ///< pixels
    int64_t lastUsed = 0;
  };

  /// False when the font library cannot start or the font file cannot be read.
  bool Init(const std::string& fontFile, std::string& error);
  ~TextCache();

  /// The texture of `text` at `pixelSize`, wrapped to `wrapWidth` pixels (0: no wrap); null when
  /// the text cannot be drawn.
  const Entry* Get(const std::string& text, int pixelSize, int wrapWidth);
  /// Ends a frame: texts not drawn for a while are dropped.
  void EndFrame();

 private:
  TTF_Font* Font(int pixelSize);

  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int>, Entry> entries_;
  int64_t frame_ = 0;
  bool ttfStarted_ = false;
};

}  // namespace engine
