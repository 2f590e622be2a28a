// Draws a DrawList with OpenGL 3.3: each mesh kind in one instanced call (opaque, then
// transparent), lit by a sun, point lights and ambient light and fogged; then the unlit world
// triangles; then the UI in pixel space, text through the font rasteriser. Needs a current context.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/DrawList.h"
#include "engine/window/Png.h"

namespace engine {

class TextCache;

class GlRenderer {
 public:
  /// Fails (false, with `error`) when the context lacks what it needs or the font is missing.
  GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;
  bool Init(const std::string& fontFile, std::string& error);
  ~GlRenderer();

  /// Draws into the current framebuffer, `width` x `height` pixels.
  void Draw(const DrawList& list, int width, int height);
  /// The framebuffer as drawn, rows from the top.
  Image8 ReadPixels(int width, int height) const;
  /// Draw calls issued by the last Draw.
  int drawCalls() const { return drawCalls_; }

 private:
  void DrawMeshes(const DrawList& list, const std::array<std::vector<MeshInstance>, kMeshKinds>& groups);
  void DrawUnlit(const DrawList& list);
  void DrawUi(const DrawList& list, int width, int height);

  unsigned meshProgram_ = 0, unlitProgram_ = 0, uiProgram_ = 0;
  std::array<unsigned, kMeshKinds> meshVao_{}, meshVbo_{};
  std::array<int, kMeshKinds> meshVertices_{};
  unsigned instanceVbo_ = 0;
  unsigned unlitVao_ = 0, unlitVbo_ = 0;
  unsigned uiVao_ = 0, uiVbo_ = 0;
  unsigned white_ = 0;
  std::unique_ptr<TextCache> text_;
  int drawCalls_ = 0;
};

}  // namespace engine
