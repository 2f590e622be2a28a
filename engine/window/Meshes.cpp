// Built-in meshes, made once on first use.
#include "engine/window/Meshes.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Builds six simple shapes as plain triangle lists without indices, and maps mesh names to them.
// Flat faces go through Quad; round shapes are profiles listed from bottom to top that Revolve
// spins around Y. BuiltInMesh keeps the results for the life of the program. MeshKindOf settles on
// a shape for any name, while IsBuiltInMeshName accepts only exact ones.
constexpr float kPi = 3.14159265358979323846f;
using Mesh = std::vector<MeshVertex>;

void Quad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  // a b c d counter-clockwise seen from the side the normal points to.
  const MeshVertex va{a, n, {0, 0}}, vb{b, n, {1, 0}}, vc{c, n, {1, 1}}, vd{d, n, {0, 1}};
  m.insert(m.end(), {va, vb, vc, va, vc, vd});
}

Mesh MakeCube() {
  Mesh m;
  const float h = 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float s : {-1.f, 1.f}) {
      Vector3 n(0), u(0), v(0);
      n[axis] = s;
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      // On each positive face u x v points along n. Swapping them on the negative faces reverses
      // the cross product, which keeps the corners counter-clockwise seen from outside.
      if (s < 0) std::swap(u, v);
      const Vector3 c = n * h;
      Quad(m, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
    }
  }
  return m;
}

// A surface of revolution around Y: `profile` gives (radius, y, normal radial part, normal y) by ring.
Mesh Revolve(const std::vector<std::array<float, 4>>& profile, int segments) {
  Mesh m;
  auto at = [&](size_t ring, int seg) {
    const float a = 2.f * kPi * static_cast<float>(seg) / static_cast<float>(segments);
    const auto& p = profile[ring];
    const float cs = std::cos(a), sn = std::sin(a);
    MeshVertex v;
    v.position = {p[0] * cs, p[1], p[0] * sn};
    v.normal = math::Normalized(Vector3(p[2] * cs, p[3], p[2] * sn));
    // `seg` may equal `segments`: that vertex lies on segment 0 again but has u = 1, so the
    // texture does not run backwards across the seam.
    v.uv = {static_cast<float>(seg) / static_cast<float>(segments), static_cast<float>(ring) / static_cast<float>(profile.size() - 1)};
    return v;
  };
  for (size_t r = 0; r + 1 < profile.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      const MeshVertex a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
      // This winding faces outwards only if the profile runs from bottom to top. Where a ring has
      // radius 0, one of the two triangles collapses to no area.
      m.insert(m.end(), {a, c, b, a, d, c});
    }
  return m;
}

// Both halves list their rings upwards, as Revolve needs, and include the pole and the equator,
// giving rings + 1 entries.
std::vector<std::array<float, 4>> Hemisphere(float radius, float centreY, bool top, int rings) {
  std::vector<std::array<float, 4>> out;
  for (int i = 0; i <= rings; ++i) {
    // From the equator to the pole (top) or from the pole to the equator (bottom).
    const float t = static_cast<float>(top ? i : rings - i) / static_cast<float>(rings);
    const float phi = t * kPi * 0.5f;
    const float s = top ? 1.f : -1.f;
    out.push_back({radius * std::cos(phi), centreY + s * radius * std::sin(phi), std::cos(phi), s * std::sin(phi)});
  }
  return out;
}

Mesh MakeSphere() {
  auto profile = Hemisphere(0.5f, 0, false, 6);
  auto top = Hemisphere(0.5f, 0, true, 6);
  // Skips the top half's first ring, since the bottom half already ends on the same equator: 7 + 6
  // = 13 rings.
  profile.insert(profile.end(), top.begin() + 1, top.end());
  return Revolve(profile, 16);
}

Mesh MakeCapsule() {
  auto profile = Hemisphere(0.5f, -0.5f, false, 4);
  auto top = Hemisphere(0.5f, 0.5f, true, 4);
  // Both equators are kept here; the band between them, from y -0.5 to 0.5, forms the straight
  // side. The whole capsule spans y -1 to 1.
  profile.insert(profile.end(), top.begin(), top.end());
  return Revolve(profile, 12);
}

Mesh MakeCylinder() {
  // The rim rings appear twice, with a cap normal and a side normal, so the edges stay sharp in
  // the lighting.
  Mesh m = Revolve({{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}}, 16);
  return m;
}

Mesh MakePlane() {
  Mesh m;
  Quad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
  return m;
}

Mesh MakeQuad() {
  Mesh m;
  Quad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
  return m;
}

}  // namespace

const std::vector<MeshVertex>& BuiltInMesh(MeshKind kind) {
  // Indexed by the enum's value, so the order here must follow MeshKind.
  static const std::array<Mesh, kMeshKinds> meshes{MakeCube(), MakeSphere(), MakeCapsule(),
                                                  MakeCylinder(), MakePlane(), MakeQuad()};
  return meshes[static_cast<size_t>(kind)];
}

// Looks for words anywhere in the lower-cased name, and the first match wins: "SoldierBarrel" is a
// capsule, not a cylinder. Names without a match, including an empty one, give a cube.
MeshKind MeshKindOf(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto has = [&](const char* word) { return lower.find(word) != std::string::npos; };
  if (has("sphere") || has("ball")) return MeshKind::Sphere;
  if (has("capsule") || has("soldier") || has("body") || has("man")) return MeshKind::Capsule;
  if (has("cylinder") || has("wheel") || has("barrel")) return MeshKind::Cylinder;
  if (has("plane") || has("ground")) return MeshKind::Plane;
  if (has("quad")) return MeshKind::Quad;
  return MeshKind::Cube;
}

// Compares the whole name, ignoring case: "CUBE" passes, but "MyCube" does not, although
// MeshKindOf still gives it a cube.
bool IsBuiltInMeshName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* n : {"cube", "sphere", "capsule", "cylinder", "plane", "quad"})
    if (lower == n) return true;
  return false;
}

}  // namespace engine
