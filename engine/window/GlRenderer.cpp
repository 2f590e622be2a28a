// The OpenGL renderer.
#include "engine/window/GlRenderer.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/window/Gl.h"
#include "engine/window/TextCache.h"

namespace engine {

namespace {

// Turns a gathered DrawList into OpenGL calls through three small shader programs: lit meshes,
// unlit triangles and UI. Init links the programs and builds the vertex arrays once; after that
// Draw refills the streaming buffers each frame, and ReadPixels copies the result back. Draw sets
// the depth and blend state, and its helpers rely on that state instead of setting their own. The
// GL names live in members from Init until the destructor, so the same context has to be current
// throughout.
const char* kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iUv;
layout(location = 9) in float iTextured;
uniform mat4 uViewProj;
out vec3 vWorld; out vec3 vNormal; out vec2 vUv; out vec4 vColor; out float vTextured;
void main() {
  vec4 w = iModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = normalize(mat3(iModel) * aNormal);
  vUv = aUv * iUv.zw + iUv.xy;
  vColor = iColor;
  vTextured = iTextured;
  gl_Position = uViewProj * w;
})";

// The sun direction is negated because it points the way the light travels. A point light fades
// with the square of (1 - distance / range), so at half its range it gives 0.25 of its colour. The
// fog factor f is the share of surface colour kept: in linear mode with start 0 and end 300, a
// point 150 away keeps half. The array size 4 has to match kMaxPointLights.
const char* kMeshFs = R"(#version 330 core
in vec3 vWorld; in vec3 vNormal; in vec2 vUv; in vec4 vColor; in float vTextured;
uniform vec3 uSunDir; uniform vec3 uSun; uniform vec3 uAmbient; uniform vec3 uEye;
uniform int uPointCount; uniform vec4 uPointPos[4]; uniform vec3 uPointColor[4];
uniform int uFog; uniform int uFogMode; uniform vec3 uFogColor; uniform vec3 uFogParams;
out vec4 outColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient + uSun * max(dot(n, -uSunDir), 0.0);
  for (int i = 0; i < uPointCount; ++i) {
    vec3 d = uPointPos[i].xyz - vWorld;
    float dist = length(d);
    float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
    light += uPointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
  }
  vec3 c = vColor.rgb;
  if (vTextured > 0.5) {
    // Named textures have no image: a soft check pattern shows their tiling and offset.
    float check = mod(floor(vUv.x * 4.0) + floor(vUv.y * 4.0), 2.0);
    c *= mix(0.82, 1.0, check);
  }
  c *= light;
  if (uFog != 0) {
    float dist = length(vWorld - uEye);
    float f = uFogMode == 0 ? (uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 0.001)
            : uFogMode == 1 ? exp(-uFogParams.x * dist) : exp(-pow(uFogParams.x * dist, 2.0));
    c = mix(uFogColor, c, clamp(f, 0.0, 1.0));
  }
  outColor = vec4(c, vColor.a);
})";

const char* kUnlitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() { vColor = aColor; gl_Position = uViewProj * vec4(aPos, 1.0); })";

const char* kUnlitFs = R"(#version 330 core
in vec4 vColor; out vec4 outColor;
void main() { outColor = vColor; })";

// Maps pixels from the bottom-left to clip space: on a 1280-wide screen x = 320 becomes 320 / 1280
// * 2 - 1 = -0.5.
const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv; out vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0); })";

const char* kUiFs = R"(#version 330 core
in vec2 vUv; in vec4 vColor; uniform sampler2D uTex; out vec4 outColor;
void main() { outColor = texture(uTex, vUv) * vColor; })";

// Returns 0 on failure, which GL never uses as a shader name, and puts the driver's log in
// `error`; on success `error` is left untouched.
unsigned Compile(unsigned kind, const char* src, std::string& error) {
  const unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// The fragment shader is compiled only if the vertex shader succeeded, so `error` holds the first
// failure. Like Compile, it returns 0 when it fails.
unsigned Link(const char* vs, const char* fs, std::string& error) {
  const unsigned v = Compile(GL_VERTEX_SHADER, vs, error);
  const unsigned f = v ? Compile(GL_FRAGMENT_SHADER, fs, error) : 0;
  if (!f) return 0;
  const unsigned p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; GL frees it together with the program, so nothing
  // else has to remember these names.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Records its settings in the bound vertex array and takes the data from the buffer bound to
// GL_ARRAY_BUFFER at this moment, so both must be bound first. `offset` is a byte offset passed as
// a pointer. Divisor 0 advances per vertex, 1 per instance.
void Attrib(unsigned index, int count, size_t stride, size_t offset, unsigned divisor = 0) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(index, divisor);
}

// Gives -1 for a name the linked program does not use; the glUniform calls silently ignore that
// location.
int Uniform(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

// Matches the inputs of kUiVs: position, texture coordinate, colour. Init takes the offsets of x,
// u and r as the starts of these groups, so the order within each group matters.
struct UiVertex {
  float x, y, u, v, r, g, b, a;
};

}  // namespace

// Defined here, not in the header, because unique_ptr<TextCache> needs the complete type, which
// the header only forward-declares.
GlRenderer::GlRenderer() = default;

// Needs a current context and stops at the first failure. Draw uses text_ without a check, so call
// it only after this has returned true; the destructor copes with a partly finished setup.
bool GlRenderer::Init(const std::string& fontFile, std::string& error) {
  meshProgram_ = Link(kMeshVs, kMeshFs, error);
  if (!meshProgram_) return false;
  unlitProgram_ = Link(kUnlitVs, kUnlitFs, error);
  if (!unlitProgram_) return false;
  uiProgram_ = Link(kUiVs, kUiFs, error);
  if (!uiProgram_) return false;

  glGenBuffers(1, &instanceVbo_);
  for (int k = 0; k < kMeshKinds; ++k) {
    const auto& mesh = BuiltInMesh(static_cast<MeshKind>(k));
    meshVertices_[k] = static_cast<int>(mesh.size());
    glGenVertexArrays(1, &meshVao_[k]);
    glBindVertexArray(meshVao_[k]);
    glGenBuffers(1, &meshVbo_[k]);
    glBindBuffer(GL_ARRAY_BUFFER, meshVbo_[k]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.size() * sizeof(MeshVertex)), mesh.data(), GL_STATIC_DRAW);
    Attrib(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attrib(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Attrib(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    // A vertex array remembers the buffer each attribute was set up with. Attributes 0 to 2 stay
    // tied to this mesh's own buffer and 3 to 9 to the shared instance buffer, so DrawMeshes can
    // refill that buffer without setting attributes again.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // A mat4 input takes four consecutive locations, one per column. Column 2, for example, is
    // location 5, 32 bytes into the matrix.
    for (unsigned col = 0; col < 4; ++col)
      Attrib(3 + col, 4, sizeof(MeshInstance), offsetof(MeshInstance, model) + col * sizeof(glm::vec4), 1);
    Attrib(7, 4, sizeof(MeshInstance), offsetof(MeshInstance, color), 1);
    Attrib(8, 4, sizeof(MeshInstance), offsetof(MeshInstance, uvTransform), 1);
    Attrib(9, 1, sizeof(MeshInstance), offsetof(MeshInstance, textured), 1);
  }
  glGenVertexArrays(1, &unlitVao_);
  glBindVertexArray(unlitVao_);
  glGenBuffers(1, &unlitVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, unlitVbo_);
  Attrib(0, 3, sizeof(ColorVertex), offsetof(ColorVertex, position));
  Attrib(1, 4, sizeof(ColorVertex), offsetof(ColorVertex, color));
  glGenVertexArrays(1, &uiVao_);
  glBindVertexArray(uiVao_);
  glGenBuffers(1, &uiVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  Attrib(0, 2, sizeof(UiVertex), offsetof(UiVertex, x));
  Attrib(1, 2, sizeof(UiVertex), offsetof(UiVertex, u));
  Attrib(2, 4, sizeof(UiVertex), offsetof(UiVertex, r));
  glBindVertexArray(0);

  // The UI shader multiplies every colour by a texture sample. Sampling white leaves the colour
  // unchanged, so plain rectangles can share the program with text.
  const uint32_t whitePixel = 0xffffffffu;
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  text_ = std::make_unique<TextCache>();
  if (!text_->Init(fontFile, error)) return false;
  // GL keeps an error flag until it is read, so one check at the end can cover the setup calls
  // above. An unread error from before Init would make it fail too.
  const GLenum e = glGetError();
  if (e != GL_NO_ERROR) {
    error = "OpenGL error " + std::to_string(e) + " while setting up";
    return false;
  }
  return true;
}

GlRenderer::~GlRenderer() {
  text_.reset();
  // Without a mesh program Init created no GL objects here, so no GL call is made. After a partial
  // Init the remaining names may be 0, which the glDelete calls ignore.
  if (!meshProgram_) return;
  glDeleteProgram(meshProgram_);
  glDeleteProgram(unlitProgram_);
  glDeleteProgram(uiProgram_);
  glDeleteVertexArrays(kMeshKinds, meshVao_.data());
  glDeleteBuffers(kMeshKinds, meshVbo_.data());
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteVertexArrays(1, &unlitVao_);
  glDeleteBuffers(1, &unlitVbo_);
  glDeleteVertexArrays(1, &uiVao_);
  glDeleteBuffers(1, &uiVbo_);
  glDeleteTextures(1, &white_);
}

// Without a camera the frame is cleared to black and only the UI is drawn. The order is fixed:
// opaque meshes fill the depth buffer, blended geometry is tested against it, and the UI covers
// both.
void GlRenderer::Draw(const DrawList& list, int width, int height) {
  drawCalls_ = 0;
  glViewport(0, 0, width, height);
  const SceneView& v = list.view;
  const Color clear = v.hasCamera ? v.clearColor : Color::Black();
  glClearColor(clear.r, clear.g, clear.b, 1);
  // glClear obeys the depth mask, so with writes off the old depth values would survive into this
  // frame.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (v.hasCamera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    DrawMeshes(list, list.opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones but write no depth, so one does not cut out
    // another drawn after it. They blend in the order drawn: by mesh kind, then list order.
    glDepthMask(GL_FALSE);
    DrawMeshes(list, list.transparent);
    DrawUnlit(list);
    glDepthMask(GL_TRUE);
  }
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawUi(list, width, height);
  glBindVertexArray(0);
  text_->EndFrame();
}

void GlRenderer::DrawMeshes(const DrawList& list, const std::array<std::vector<MeshInstance>, kMeshKinds>& groups) {
  const SceneView& v = list.view;
  glUseProgram(meshProgram_);
  glUniformMatrix4fv(Uniform(meshProgram_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
  glUniform3f(Uniform(meshProgram_, "uSunDir"), v.sunDirection.x, v.sunDirection.y, v.sunDirection.z);
  glUniform3f(Uniform(meshProgram_, "uSun"), v.sunColor.r, v.sunColor.g, v.sunColor.b);
  glUniform3f(Uniform(meshProgram_, "uAmbient"), v.ambient.r, v.ambient.g, v.ambient.b);
  glUniform3f(Uniform(meshProgram_, "uEye"), v.cameraPosition.x, v.cameraPosition.y, v.cameraPosition.z);
  // The shader arrays hold four lights; a longer list is cut here so no index runs past them.
  const int points = static_cast<int>(std::min(v.pointLights.size(), kMaxPointLights));
  glUniform1i(Uniform(meshProgram_, "uPointCount"), points);
  for (int i = 0; i < points; ++i) {
    const PointLight& p = v.pointLights[static_cast<size_t>(i)];
    const std::string n = std::to_string(i);
    // The range travels in w, where the shader reads it for the falloff.
    glUniform4f(Uniform(meshProgram_, ("uPointPos[" + n + "]").c_str()), p.position.x, p.position.y, p.position.z, p.range);
    glUniform3f(Uniform(meshProgram_, ("uPointColor[" + n + "]").c_str()), p.color.r, p.color.g, p.color.b);
  }
  glUniform1i(Uniform(meshProgram_, "uFog"), v.fog ? 1 : 0);
  glUniform1i(Uniform(meshProgram_, "uFogMode"), v.fogMode);
  glUniform3f(Uniform(meshProgram_, "uFogColor"), v.fogColor.r, v.fogColor.g, v.fogColor.b);
  // Packed in the order the shader expects: x density, y start, z end.
  glUniform3f(Uniform(meshProgram_, "uFogParams"), v.fogDensity, v.fogStart, v.fogEnd);
  for (int k = 0; k < kMeshKinds; ++k) {
    const auto& instances = groups[static_cast<size_t>(k)];
    if (instances.empty()) continue;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Each group replaces the whole buffer store. GL keeps the earlier contents for draws already
    // issued, so one instance buffer can serve all mesh kinds in turn.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(meshVao_[static_cast<size_t>(k)]);
    glDrawArraysInstanced(GL_TRIANGLES, 0, meshVertices_[static_cast<size_t>(k)], static_cast<GLsizei>(instances.size()));
    ++drawCalls_;
  }
}

// The vertices are already in world space, three to a triangle. Blending and the disabled depth
// writes come from Draw.
void GlRenderer::DrawUnlit(const DrawList& list) {
  if (list.unlit.empty()) return;
  glUseProgram(unlitProgram_);
  glUniformMatrix4fv(Uniform(unlitProgram_, "uViewProj"), 1, GL_FALSE, glm::value_ptr(list.view.viewProjection));
  glBindVertexArray(unlitVao_);
  glBindBuffer(GL_ARRAY_BUFFER, unlitVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.unlit.size() * sizeof(ColorVertex)), list.unlit.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.unlit.size()));
  ++drawCalls_;
}

// Positions are scaled by the list's screen size, held to at least 1 so the shader never divides
// by zero. With a list 800 wide in a window 1600 wide, x = 400 lands in the middle, at window
// pixel 800.
void GlRenderer::DrawUi(const DrawList& list, int width, int height) {
  if (list.ui.empty()) return;
  glUseProgram(uiProgram_);
  // UI rectangles are laid out for the screen size the world knows; the window may differ.
  glUniform2f(Uniform(uiProgram_, "uScreen"), static_cast<float>(std::max(1, list.screenWidth)),
              static_cast<float>(std::max(1, list.screenHeight)));
  glUniform1i(Uniform(uiProgram_, "uTex"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  std::vector<UiVertex> batch;
  // Draws the collected plain rectangles in one call. It binds the white texture again each time
  // because a text item may have left its own image bound.
  auto flush = [&] {
    if (batch.empty()) return;
    glBindTexture(GL_TEXTURE_2D, white_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(UiVertex)), batch.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
    ++drawCalls_;
    batch.clear();
  };
  // Two triangles, a-b-d and a-d-e. The bottom edge takes uv.w and the top edge uv.y, so v grows
  // downwards as in the image rows.
  auto quad = [](std::vector<UiVertex>& out, const Rect& r, const Vector4& uv, const Color& c) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    const UiVertex a{x0, y0, uv.x, uv.w, c.r, c.g, c.b, c.a}, b{x1, y0, uv.z, uv.w, c.r, c.g, c.b, c.a},
        d{x1, y1, uv.z, uv.y, c.r, c.g, c.b, c.a}, e{x0, y1, uv.x, uv.y, c.r, c.g, c.b, c.a};
    out.insert(out.end(), {a, b, d, a, d, e});
  };
  for (const UiItem& item : list.ui) {
    if (item.text < 0) {
      quad(batch, item.rect, {0, 0, 1, 1}, item.color);
      continue;
    }
    // Rectangles listed before this text must reach the screen first, or they would later cover
    // it. A run of rectangles with no text between them stays one draw call.
    flush();
    const TextRun& run = list.texts[static_cast<size_t>(item.text)];
    const auto* e = text_->Get(run.text, run.pixelSize, static_cast<int>(run.rect.width));
    if (!e) continue;
    const float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    const int a = static_cast<int>(run.alignment);
    // An alignment of 5 gives column 2, row 1. With a box at x 100, 200 wide, and an image 50
    // wide, x becomes 100 + 200 - 50 = 250; vertically the image is centred.
    const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const Rect& r = run.rect;
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    // The quad takes the image's own size, not the box's. Any offset between the item's box and
    // the run's box is added, so items sharing one run can appear at different places.
    std::vector<UiVertex> one;
    // Texture rows run from the top, the UI's y from the bottom.
    quad(one, {x + item.rect.x - r.x, y + item.rect.y - r.y, w, h}, {0, 0, 1, 1}, item.color);
    glBindTexture(GL_TEXTURE_2D, e->texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(one.size() * sizeof(UiVertex)), one.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(one.size()));
    ++drawCalls_;
  }
  // Draws the rectangles that follow the last text item.
  flush();
}

// Reads the framebuffer that is current for reading, so call it after Draw and before the window's
// buffers are swapped.
Image8 GlRenderer::ReadPixels(int width, int height) const {
  Image8 img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Makes GL write rows without padding, as the width * 4 row size below assumes. With an
  // alignment of 8, a 3-pixel row would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  // GL rows run from the bottom; images from the top.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from the outside in; with an odd height the middle row is already in place.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = img.rgba.data() + row * static_cast<size_t>(y);
    uint8_t* b = img.rgba.data() + row * static_cast<size_t>(height - 1 - y);
    std::copy(a, a + row, tmp.data());
    std::copy(b, b + row, a);
    std::copy(tmp.data(), tmp.data() + row, b);
  }
  // Blending changes the stored alpha too: 0.5 drawn over 1 leaves 0.5 * 0.5 + 0.5 * 1 = 0.75.
  // Forcing 255 keeps the image opaque.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

}  // namespace engine
