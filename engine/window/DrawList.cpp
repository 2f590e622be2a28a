// Gathering a frame's scene: camera, lights, fog, renderers, stand-in shapes and effects.
#include "engine/window/DrawList.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace engine {

// Builds one frame's draw data from the live world. BuildDrawList picks a camera, fills the view,
// then walks the enabled components and passes them to a Collector, which appends mesh instances,
// sorted by opacity and mesh kind, and coloured unlit triangles. Lights go into the view or into a
// list that is cut to the nearest ones after the walk. Billboards and strips read the camera's
// position and axes from the view, so SetView has to run before anything is collected. The UI part
// comes last and runs even when there is no camera.
size_t DrawList::meshInstanceCount() const {
  size_t n = 0;
  for (const auto& v : opaque) n += v.size();
  for (const auto& v : transparent) n += v.size();
  return n;
}

// Hashes the name to a hue, so the same name has the same colour in every frame and run. An empty
// name gives white.
Color NamedColor(std::string_view name) {
  if (name.empty()) return Color::White();
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  // A hue from the name at a fixed, mid saturation and value: readable under white text.
  const float hue = static_cast<float>(h % 360u) / 60.f;
  const float s = 0.5f, v = 0.62f;
  // The usual HSV to RGB conversion. A hash remainder of 90 gives hue 1.5, so c = 0.31, x = 0.155
  // and m = 0.31; sector 1 then yields (0.465, 0.62, 0.31).
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.f) - 1)), m = v - c;
  const int sector = static_cast<int>(hue) % 6;
  const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
  return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1};
}

// A tint with red, green and blue all at 1 counts as untinted and takes the colour of the sprite's
// name. One darker channel is enough to keep the authored tint. Alpha comes from the tint in both
// cases.
Color SpriteColor(const Color& tint, std::string_view sprite) {
  if (sprite.empty() || tint.r < 1 || tint.g < 1 || tint.b < 1) return tint;
  Color c = NamedColor(sprite);
  c.a = tint.a;
  return c;
}

bool IsFrameSprite(std::string_view sprite) { return sprite.find("Selected") != std::string_view::npos; }

namespace {

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Composed so that a vertex is scaled first, then rotated, then moved. Another order would shear
// rotated objects or scale their positions.
glm::mat4 ModelMatrix(const Transform& t) {
  glm::mat4 m = glm::translate(glm::mat4(1), t.position());
  m *= glm::mat4_cast(t.rotation());
  return glm::scale(m, t.lossyScale());
}

// The engine's camera looks along +Z with +X right and +Y up; clip space wants the usual depth range.
glm::mat4 Projection(const Camera& c, float aspect) {
  // Near is kept above zero and far beyond near, so the divisions by f - n below cannot hit zero.
  const float n = std::max(c.nearClipPlane, 1e-3f), f = std::max(c.farClipPlane, n + 1e-3f);
  glm::mat4 p(0);
  if (c.orthographic) {
    const float h = std::max(c.orthographicSize, 1e-3f);
    p[0][0] = 1 / (h * aspect);
    p[1][1] = 1 / h;
    // Maps depth n..f to -1..1. With n = 1 and f = 3 the terms are 1 and -2, so z = 1 gives -1 and
    // z = 3 gives 1.
    p[2][2] = 2 / (f - n);
    p[3][2] = -(f + n) / (f - n);
    p[3][3] = 1;
  } else {
    // The clamp keeps the tangent away from 0 at 0 degrees and from its blow-up at 180. The angle
    // is vertical; the aspect ratio widens only x.
    const float t = std::tan(std::clamp(c.fieldOfView, 1.f, 179.f) * 0.5f * kDeg2Rad);
    p[0][0] = 1 / (t * aspect);
    p[1][1] = 1 / t;
    p[2][2] = (f + n) / (f - n);
    // Makes w equal to +z, because this camera looks along +Z; a -1 here would put everything in
    // front of it behind the clip planes.
    p[2][3] = 1;
    p[3][2] = -2 * f * n / (f - n);
  }
  return p;
}

// Without a main camera the one with the lowest depth is used, and the stable sort keeps the
// listed order between equals. Null means there is no camera at all, and then no scene is
// gathered.
Camera* ViewCamera() {
  if (Camera* main = Camera::main()) return main;
  std::vector<Camera*> all = Camera::allCameras();
  std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return all.empty() ? nullptr : all.front();
}

void SetView(World& world, const Camera& cam, SceneView& v) {
  const Transform& t = cam.transform();
  // Built from position and rotation only, so a scale on the camera's object does not stretch the
  // picture.
  const glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation()));
  v.hasCamera = true;
  v.viewProjection = Projection(cam, cam.aspect()) * view;
  v.cameraPosition = t.position();
  v.cameraRight = t.right();
  v.cameraUp = t.up();
  v.clearsColor = cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox;
  v.clearColor = cam.backgroundColor;
  v.clearColor.a = 1;
  const RenderSettings& rs = world.Module<RenderModule>().renderSettings;
  v.ambient = {rs.ambientLight.r * rs.ambientIntensity, rs.ambientLight.g * rs.ambientIntensity,
               rs.ambientLight.b * rs.ambientIntensity, 1};
  v.fog = rs.fog;
  v.fogMode = static_cast<int>(rs.fogMode);
  v.fogColor = rs.fogColor;
  v.fogDensity = rs.fogDensity;
  v.fogStart = rs.fogStartDistance;
  v.fogEnd = rs.fogEndDistance;
  // Must follow the background colour set above, which it replaces, so that shapes lost in fog
  // fade into the backdrop instead of standing out against it.
  if (v.fog && v.clearsColor) v.clearColor = {rs.fogColor.r, rs.fogColor.g, rs.fogColor.b, 1};
}

// Sorts components into the draw list. It refers to the list and style without owning them, so
// both must outlive it, and out.view must already describe the camera.
struct Collector {
  DrawList& out;
  const StandInStyle& style;
  int cullingMask = ~0;
  bool sunFound = false;
  std::vector<PointLight> points;

  // Masking the layer with 31 keeps the shift within the int's 32 bits. Layer 3 tests bit value 8.
  bool Culled(const GameObject& o) const { return (cullingMask & (1 << (o.layer & 31))) == 0; }

  // Files an instance under its mesh kind, as transparent once alpha drops below 0.999, so tiny
  // rounding errors do not move a solid shape to the other list.
  void Add(MeshKind kind, const glm::mat4& model, const Color& color, Vector4 uv = {0, 0, 1, 1}, bool textured = false) {
    MeshInstance inst;
    inst.model = model;
    inst.color = color;
    inst.uvTransform = uv;
    inst.textured = textured ? 1.f : 0.f;
    (color.a < 0.999f ? out.transparent : out.opaque)[static_cast<size_t>(kind)].push_back(inst);
  }

  // A mesh that names a model (the game has no model art) shows as the collider it belongs to,
  // so a tree stands as tall as it blocks and the ground covers the field it is: the renderer's
  // own collider, or its parent's when the parent draws nothing itself. Without a collider it
  // shows as the shape its name suggests, at the object's size.
  void AddRenderer(Renderer& r, std::string_view mesh) {
    auto m = r.sharedMaterial();
    Color color = IsBuiltInMeshName(mesh) ? Color::White() : NamedColor(mesh);
    Vector4 uv{0, 0, 1, 1};
    bool textured = false;
    if (m) {
      // The material's colour replaces the one from the mesh name, while the texture's colour
      // below multiplies it. The order matters: assigning the colour afterwards would wipe out the
      // texture's part.
      if (m->HasProperty(Material::kColor)) color = m->color();
      if (!m->mainTexture().empty()) {
        textured = true;
        color = color * NamedColor(m->mainTexture());
        const Vector2 o = m->mainTextureOffset(), s = m->GetTextureScale(Material::kMainTex);
        uv = {o.x, o.y, s.x, s.y};
      }
    }
    if (!IsBuiltInMeshName(mesh)) {
      const GameObject& o = r.gameObject();
      const Collider* shape = SolidCollider(o);
      if (!shape)
        if (const Transform* parent = o.transform().parent(); parent && !parent->gameObject().GetComponent<Renderer>())
          shape = SolidCollider(parent->gameObject());
      MeshKind kind;
      glm::mat4 model;
      if (shape && ShapeOf(*shape, kind, model)) {
        Add(kind, model, color, uv, textured);
        return;
      }
    }
    // Reached by built-in meshes, and by named ones for which no collider shape was found.
    Add(MeshKindOf(mesh), ModelMatrix(r.transform()), color, uv, textured);
  }

  static const Collider* SolidCollider(const GameObject& o) {
    for (const Collider* c : o.GetComponents<Collider>())
      if (c->enabled() && !c->isTrigger) return c;
    return nullptr;
  }

  // The built-in mesh and model matrix that draw a collider's shape.
  static bool ShapeOf(const Collider& c, MeshKind& kind, glm::mat4& m) {
    m = glm::translate(glm::mat4(1), c.transform().position()) * glm::mat4_cast(c.transform().rotation());
    const ColliderShape s = c.shape();
    const Vector3 ls = c.transform().lossyScale();
    // The matrix so far carries no scale, so the centre offset is scaled by hand. A centre of (0,
    // 1, 0) on an object of scale 2 moves 2 units along its own up axis.
    m = glm::translate(m, s.center * ls);
    const ColliderShape w = s.Scaled(ls);
    switch (s.kind) {
      case ColliderShape::Kind::Box:
        kind = MeshKind::Cube;
        m = glm::scale(m, w.size);
        return true;
      case ColliderShape::Kind::Sphere:
        kind = MeshKind::Sphere;
        m = glm::scale(m, Vector3(w.size.x * 2));
        return true;
      case ColliderShape::Kind::Capsule: {
        // The capsule mesh stands along Y; these turns lay it along X for axis 0 and along Z for
        // axis 2.
        if (s.axis == 0) m = glm::rotate(m, -kDeg2Rad * 90, Vector3(0, 0, 1));
        if (s.axis == 2) m = glm::rotate(m, kDeg2Rad * 90, Vector3(1, 0, 0));
        const float d = w.size.x * 2;
        kind = MeshKind::Capsule;
        // Height is halved because the mesh is two units tall at scale 1, and it never falls below
        // the diameter. Radius 0.5 with height 2 gives scale (1, 1, 1); with height 0.4 it gives
        // (1, 0.5, 1).
        m = glm::scale(m, Vector3(d, std::max(w.size.y, d) * 0.5f, d));
        return true;
      }
    }
    return false;
  }

  // Takes the corners in order around the edge and splits them into triangles a-b-c and a-c-d.
  // Corners given crosswise would fold the quad.
  void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& col) {
    out.unlit.insert(out.unlit.end(), {{a, col}, {b, col}, {c, col}, {a, col}, {c, col}, {d, col}});
  }

  void Billboard(const Vector3& centre, float w, float h, const Color& col) {
    const Vector3 r = out.view.cameraRight * (w * 0.5f), u = out.view.cameraUp * (h * 0.5f);
    Quad(centre - r - u, centre + r - u, centre + r + u, centre - r + u, col);
  }

  void Sprite(const SpriteRenderer& s) {
    const glm::mat4 m = ModelMatrix(s.transform());
    // Half extents of a unit square that the model matrix sizes. A flip negates one, which swaps
    // corners and leaves the covered area unchanged.
    const float x = s.flipX ? -0.5f : 0.5f, y = s.flipY ? -0.5f : 0.5f;
    auto at = [&](float px, float py) { return Vector3(m * glm::vec4(px, py, 0, 1)); };
    Quad(at(-x, -y), at(x, -y), at(x, y), at(-x, y), SpriteColor(s.color, s.sprite));
  }

  // A camera-facing strip through `points`, `width(i)` and `color(i)` per point.
  template <class W, class C>
  void Strip(const std::vector<Vector3>& pts, W width, C color) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vector3 a = pts[i], b = pts[i + 1];
      const Vector3 along = b - a;
      // Perpendicular to both the segment and the direction to the camera, so the strip turns its
      // flat side to the viewer. It shrinks to zero for a repeated point or a segment aimed at the
      // camera, and such segments are skipped before the division.
      Vector3 side = glm::cross(along, out.view.cameraPosition - a);
      const float len = glm::length(side);
      if (len < 1e-6f) continue;
      side /= len;
      const Vector3 sa = side * (width(i) * 0.5f), sb = side * (width(i + 1) * 0.5f);
      const Color ca = color(i), cb = color(i + 1);
      out.unlit.insert(out.unlit.end(), {{a - sa, ca}, {b - sb, cb}, {b + sb, cb}, {a - sa, ca}, {b + sb, cb}, {a + sa, ca}});
    }
  }

  void Line(const LineRenderer& l) {
    std::vector<Vector3> pts = l.positions;
    if (!l.useWorldSpace) {
      const glm::mat4 m = ModelMatrix(l.transform());
      for (Vector3& p : pts) p = Vector3(m * glm::vec4(p, 1));
    }
    // The first point is repeated before `last` is computed, so width and colour also run across
    // the closing segment.
    if (l.loop && pts.size() > 2) pts.push_back(pts.front());
    // Counts at least two points, which keeps the divisor at 1 or more and stops the unsigned
    // subtraction from wrapping on an empty line.
    const float last = static_cast<float>(std::max<size_t>(pts.size(), 2) - 1);
    Strip(pts, [&](size_t i) { return math::Lerp(l.startWidth, l.endWidth, static_cast<float>(i) / last); },
          [&](size_t i) { return math::Lerp(l.startColor, l.endColor, static_cast<float>(i) / last); });
  }

  void Trail(TrailRenderer& t) {
    std::vector<Vector3> pts;
    for (const auto& p : t.points()) pts.push_back(p.position);
    if (pts.empty()) return;
    // Joins the trail to where the object is now. It also guarantees two points, so `last` below
    // is at least 1.
    pts.push_back(t.transform().position());
    auto m = t.sharedMaterial();
    const Color base = m && m->HasProperty(Material::kColor) ? m->color() : Color::White();
    const float last = static_cast<float>(pts.size() - 1);
    // Oldest first: the head (newest) is the start width, the tail fades out.
    Strip(pts, [&](size_t i) { return math::Lerp(t.endWidth, t.startWidth, static_cast<float>(i) / last); },
          [&](size_t i) {
            Color c = base;
            // With five points alpha is multiplied by 0, 0.25, 0.5, 0.75 and 1 from tail to head.
            c.a *= static_cast<float>(i) / last;
            return c;
          });
  }

  void Particles(const ParticleSystem& p) {
    if (!p.isEmitting()) return;
    const Vector3 at = p.transform().position();
    const float scale = std::max(0.2f, std::min(2.f, p.startLifetime));
    // A presentation-only puff: fixed offsets from the object's id and the system's own clock,
    // so it never draws from the world's random stream.
    const uint32_t seed = static_cast<uint32_t>(p.gameObject().instanceId()) * 2654435761u;
    for (int i = 0; i < 6; ++i) {
      // Each puff takes a byte of the seed, four bits further along than the one before, plus a
      // growing offset, so the six are out of step with each other.
      const float h = static_cast<float>((seed >> (i * 4)) & 0xffu) / 255.f + static_cast<float>(i) * 0.37f;
      // The fraction of a puff's life that has passed. Time 3, lifetime 2 and h = 0.25 give 1.75,
      // so life is 0.75: the puff has risen 1.8 units and its alpha factor is 0.2.
      const float life = std::fmod(p.time() / std::max(0.1f, p.startLifetime) + h, 1.f);
      const Vector3 off(std::sin(h * 6.28f) * 0.5f * scale, life * 1.2f * scale, std::cos(h * 6.28f) * 0.5f * scale);
      Color c = p.startColor;
      c.a *= 0.8f * (1 - life);
      Billboard(at + off, 0.5f * scale, 0.5f * scale, c);
    }
  }

  void HealthBar(const Slider& s) {
    const Vector3 at = s.transform().position();
    const float w = 1.2f, h = 0.16f, t = s.normalizedValue();
    Billboard(at, w + 0.06f, h + 0.06f, {0.05f, 0.05f, 0.05f, 0.8f});
    const Vector3 left = at - out.view.cameraRight * (w * 0.5f);
    const Color fill = math::Lerp(Color{0.9f, 0.15f, 0.1f, 1}, Color{0.2f, 0.85f, 0.25f, 1}, t);
    // The centre shifts with the width so that the left edge stays put: at t = 0.5 the fill is 0.6
    // wide and centred 0.3 from the left. At zero no empty quad is added.
    if (t > 0) Billboard(left + out.view.cameraRight * (w * t * 0.5f), w * t, h, fill);
  }

  void StandIn(const Collider& c) {
    if (!style.enabled || c.isTrigger) return;
    const GameObject& o = c.gameObject();
    // A renderer on the object or below it already stands for the object, so drawing the collider
    // too would show it twice.
    if (o.GetComponentInChildren<Renderer>()) return;
    const bool moves = c.attachedRigidbody() || o.GetComponent<NavMeshAgent>();
    Color color = moves ? style.mover : style.ground;
    // A colour listed for the object's tag overrides the mover and ground colours.
    if (auto it = style.byTag.find(o.tag); it != style.byTag.end()) color = it->second;
    MeshKind kind;
    glm::mat4 m;
    if (ShapeOf(c, kind, m)) Add(kind, m, color);
  }

  void Light(const engine::Light& l) {
    const Color c{l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity, 1};
    if (l.type == LightType::Directional) {
      // The first directional light met becomes the sun and later ones are ignored. Lights of
      // other types are all gathered as point lights.
      if (sunFound) return;
      sunFound = true;
      out.view.sunDirection = l.transform().forward();
      out.view.sunColor = c;
    } else {
      points.push_back({l.transform().position(), c, l.range});
    }
  }
};

}  // namespace

DrawList BuildDrawList(World& world, const StandInStyle& style) {
  DrawList out;
  out.screenWidth = Screen::width();
  out.screenHeight = Screen::height();
  Collector col{out, style, ~0, false, {}};
  if (Camera* cam = ViewCamera()) {
    SetView(world, *cam, out.view);
    col.cullingMask = cam->cullingMask;
  }
  if (out.view.hasCamera) {
    for (Component* c : world.FindObjectsOfType<Component>()) {
      if (!c->enabled()) continue;
      const GameObject& o = c->gameObject();
      // Handled before the layer test, so a light on a layer the camera does not show still lights
      // the scene.
      if (auto* l = dynamic_cast<engine::Light*>(c)) {
        col.Light(*l);
        continue;
      }
      if (col.Culled(o)) continue;
      if (auto* r = dynamic_cast<Renderer*>(c)) {
        if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
          const MeshFilter* f = o.GetComponent<MeshFilter>();
          if (f && !f->mesh.empty()) col.AddRenderer(*mr, f->mesh);
        } else if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r)) {
          if (!sk->sharedMesh.empty()) col.AddRenderer(*sk, sk->sharedMesh);
        } else if (auto* sp = dynamic_cast<SpriteRenderer*>(r)) {
          col.Sprite(*sp);
        } else if (auto* ln = dynamic_cast<LineRenderer*>(r)) {
          col.Line(*ln);
        } else if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
          col.Trail(*tr);
        }
      } else if (auto* cl = dynamic_cast<Collider*>(c)) {
        col.StandIn(*cl);
      } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
        col.Particles(*ps);
      } else if (auto* sl = dynamic_cast<Slider*>(c)) {
        // Only sliders outside a canvas are drawn as bars in the world.
        if (!o.GetComponentInParent<Canvas>()) col.HealthBar(*sl);
      }
    }
    if (!col.sunFound) {
      // A scene without a sun still shows its shapes: light from above, a little from the front left.
      out.view.sunDirection = math::Normalized(Vector3(0.35f, -1, 0.55f));
      out.view.sunColor = {0.75f, 0.75f, 0.72f, 1};
    }
    const Vector3 eye = out.view.cameraPosition;
    // Nearest to the camera first, so the cut below drops the farthest lights; lights at equal
    // distance keep the order they were found in.
    std::stable_sort(col.points.begin(), col.points.end(), [&](const PointLight& a, const PointLight& b) {
      return glm::length(a.position - eye) < glm::length(b.position - eye);
    });
    if (col.points.size() > kMaxPointLights) col.points.resize(kMaxPointLights);
    out.view.pointLights = std::move(col.points);
  }
  BuildUiDrawList(world, out);
  return out;
}

}  // namespace engine
