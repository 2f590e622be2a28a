// Text textures: rendered white with alpha, so the UI pass can tint them.
#include "engine/window/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <tuple>

#include "engine/window/Gl.h"

namespace engine {

// Draws strings with SDL_ttf and keeps each result as an OpenGL texture, keyed by text, size and
// wrap width. Init has to succeed first, since Get opens further font sizes from the file name it
// stored. Get stamps entries with the current frame; EndFrame advances that counter and drops
// those left unstamped too long. Get, EndFrame and the destructor make GL calls, so they need the
// context current.
bool TextCache::Init(const std::string& fontFile, std::string& error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("font library: ") + TTF_GetError();
    return false;
  }
  ttfStarted_ = true;
  fontFile_ = fontFile;
  if (!Font(16)) {
    error = "cannot read the font '" + fontFile + "': " + TTF_GetError();
    return false;
  }
  return true;
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.texture);
  // Fonts have to be closed while the library is still running, hence before TTF_Quit.
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  // A failed open is not stored, so the next request for this size tries again.
  if (f) fonts_[pixelSize] = f;
  return f;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth) {
  // Clamped before the key is built, so sizes 2 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 256);
  wrapWidth = std::max(0, wrapWidth);
  const auto key = std::make_tuple(text, pixelSize, wrapWidth);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                                 : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return nullptr;
  Entry e;
  e.width = rgba->w;
  e.height = rgba->h;
  e.lastUsed = frame_;
  glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  // SDL may pad its rows; GL counts the stride in pixels, 4 bytes each.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // No mipmaps are uploaded, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  // Map nodes do not move, so the pointer holds until the entry is erased.
  return &entries_.emplace(key, e).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  // Counters and timers change every frame; their old texts go after a second of not showing.
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A text last used in frame 10 goes when the counter reaches 71.
    if (frame_ - it->second.lastUsed > 60) {
      glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
