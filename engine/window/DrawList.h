// What one frame shows, gathered from a world without touching the graphics device: the main
// camera's view, lights and fog, mesh instances grouped by mesh (so each group is one instanced
// draw), unlit world triangles (sprites, lines, trails, particles, health bars) and the UI as
// pixel rectangles and text runs in drawing order. Tests read it; the GL renderer draws it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Meshes.h"

namespace engine {

class World;

/// Colours of the shapes drawn for objects that collide but have nothing to draw of their own
/// (the game's units, vehicles and ground have no model art yet).
struct StandInStyle {
  bool enabled = true;
  Color ground{0.42f, 0.5f, 0.3f, 1};   ///< static colliders
  Color mover{0.25f, 0.45f, 0.85f, 1};  ///< colliders that move (a rigid body or an agent)
  std::map<std::string, Color, std::less<>> byTag;  ///< overrides both, by the object's tag
};

struct MeshInstance {
  glm::mat4 model{1};
  Color color = Color::White();
  Vector4 uvTransform{0, 0, 1, 1};  ///< texture offset (xy) and scale (zw)
  float textured = 0;               ///< 1 when the material names a texture
  float pad[3]{};
};

struct ColorVertex {
  Vector3 position{0};
  Color color = Color::White();
};

struct PointLight {
  Vector3 position{0};
  Color color = Color::White();  ///< times intensity
  float range = 10;
};

struct SceneView {
  bool hasCamera = false;
  glm::mat4 viewProjection{1};
  Vector3 cameraPosition{0};
  Vector3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
  Color clearColor{0.19f, 0.3f, 0.47f, 1};
  bool clearsColor = true;
  Vector3 sunDirection{0, -1, 0};  ///< the way the light travels
  Color sunColor{0, 0, 0, 1};
  Color ambient{0.2f, 0.2f, 0.2f, 1};
  std::vector<PointLight> pointLights;  ///< at most kMaxPointLights, nearest the camera
  bool fog = false;
  int fogMode = 2;  ///< 0 linear, 1 exponential, 2 exponential squared
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f, fogStart = 0, fogEnd = 300;
};
inline constexpr size_t kMaxPointLights = 4;

/// A UI rectangle: plain (text < 0) or a text run's image.
struct UiItem {
  Rect rect;                    ///< pixels from the bottom-left
  Color color = Color::White();
  Vector4 uv{0, 0, 1, 1};       ///< u0, v0, u1, v1 of the texture (fills cut it)
  int text = -1;                ///< index into UiDrawList::texts
};

struct TextRun {
  std::string text;
  int pixelSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Rect rect;  ///< the label's box; the run is placed inside it by its alignment
};

struct DrawList {
  SceneView view;
  std::array<std::vector<MeshInstance>, kMeshKinds> opaque, transparent;
  std::vector<ColorVertex> unlit;  ///< triangles, alpha-blended, after the meshes
  std::vector<UiItem> ui;          ///< in drawing order, over the scene
  std::vector<TextRun> texts;
  int screenWidth = 1, screenHeight = 1;

  size_t meshInstanceCount() const;
};

/// Gathers the current frame of `world` (its main camera, or the first enabled camera by depth).
DrawList BuildDrawList(World& world, const StandInStyle& style = {});
/// Only the UI part (appends to `out.ui` and `out.texts`).
void BuildUiDrawList(World& world, DrawList& out);

/// A steady colour for a sprite or texture name that has no image data: the same name always gives
/// the same mid-tone colour; an empty name is white.
Color NamedColor(std::string_view name);
/// How a sprite without image data shows under `tint`: a tinted sprite keeps its tint (the
/// author chose the colour); a white one takes its name's colour.
Color SpriteColor(const Color& tint, std::string_view sprite);
/// Selection marks ("SquareSelected", "ColorSelected") are drawn as a frame, not a fill, so what
/// they mark stays visible.
bool IsFrameSprite(std::string_view sprite);

}  // namespace engine
