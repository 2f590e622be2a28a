// Materials and their asset loader.
#include "engine/render/Material.h"

#include "engine/core/JsonCodec.h"
#include "engine/core/Log.h"

namespace engine {

// Keeps a material as a shader name and five maps from property name to value, one map per kind of
// property. Getters fall back to a default without inserting it, while setters insert or
// overwrite. Read fills the maps from JSON, passing grouped sections to ReadMap, and Write turns
// them back through WriteMap. The registered loader names a material by its path, fills it with
// Read and drops it on failure.
Material::Material() : Material("Default") {}

// Setting _Color here makes color() on a new material white instead of the logged black fallback.
Material::Material(std::string n) : name(std::move(n)) { colors_[kColor] = Color::White(); }

// One name may sit in several maps, as _MainTex can have a texture, an offset and a scale.
bool Material::HasProperty(std::string_view prop) const {
  return colors_.count(prop) || textures_.count(prop) || offsets_.count(prop) || scales_.count(prop) ||
         floats_.count(prop);
}

Color Material::GetColor(std::string_view prop) const {
  if (auto it = colors_.find(prop); it != colors_.end()) return it->second;
  // The key joins material and property names, so each missing pair is logged once, not on every
  // lookup.
  Debug::LogOnce("material-color:" + name + ":" + std::string(prop),
                 "Material '" + name + "' has no colour '" + std::string(prop) + "'");
  return Color::Black();
}

void Material::SetColor(std::string_view prop, const Color& c) { colors_.insert_or_assign(std::string(prop), c); }

const std::string& Material::GetTexture(std::string_view prop) const {
  // The result is a reference, so the fallback must outlive the call.
  static const std::string none;
  auto it = textures_.find(prop);
  return it == textures_.end() ? none : it->second;
}

void Material::SetTexture(std::string_view prop, const std::string& texture) {
  textures_.insert_or_assign(std::string(prop), texture);
}

Vector2 Material::GetTextureOffset(std::string_view prop) const {
  auto it = offsets_.find(prop);
  return it == offsets_.end() ? Vector2(0) : it->second;
}

void Material::SetTextureOffset(std::string_view prop, const Vector2& offset) {
  offsets_.insert_or_assign(std::string(prop), offset);
}

Vector2 Material::GetTextureScale(std::string_view prop) const {
  auto it = scales_.find(prop);
  return it == scales_.end() ? Vector2(1) : it->second;
}

void Material::SetTextureScale(std::string_view prop, const Vector2& scale) {
  scales_.insert_or_assign(std::string(prop), scale);
}

float Material::GetFloat(std::string_view prop) const {
  auto it = floats_.find(prop);
  return it == floats_.end() ? 0.f : it->second;
}

void Material::SetFloat(std::string_view prop, float value) { floats_.insert_or_assign(std::string(prop), value); }

namespace {
// Merges into `out` without clearing it, so the constructor's _Color survives a "colors" section
// that omits it. A bad entry stops the loop and is named like "floats._Glossiness"; entries before
// it stay.
template <class V>
bool ReadMap(const Json& j, const std::string& key, std::map<std::string, V, std::less<>>& out, std::string& error) {
  if (!j.is_object()) {
    error = key + ": expected an object of properties, got " + JsonTypeName(j);
    return false;
  }
  FieldContext ctx;
  for (auto it = j.begin(); it != j.end(); ++it) {
    V v{};
    if (!Codec<V>::Read(it.value(), v, ctx)) {
      error = key + "." + it.key() + ": " + ctx.error;
      return false;
    }
    out.insert_or_assign(it.key(), v);
  }
  return true;
}

template <class V>
Json WriteMap(const std::map<std::string, V, std::less<>>& m) {
  Json out = Json::object();
  for (const auto& [k, v] : m) out[k] = Codec<V>::Write(v);
  return out;
}
}  // namespace

// Applies keys as it meets them and stops at the first bad or unknown one, so a failed read can
// leave the material partly filled.
bool Material::Read(const Json& j, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object, got " + JsonTypeName(j);
    return false;
  }
  FieldContext ctx;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    bool ok = true;
    if (key == "shader") {
      ok = Codec<std::string>::Read(v, shader, ctx);
    } else if (key == "color") {
      Color c;
      ok = Codec<Color>::Read(v, c, ctx);
      if (ok) SetColor(kColor, c);
    } else if (key == "mainTexture") {
      std::string t;
      ok = Codec<std::string>::Read(v, t, ctx);
      if (ok) SetTexture(kMainTex, t);
    } else if (key == "colors") {
      // ReadMap has already written the full error, so the section branches return directly
      // instead of reaching the `ok` check, which builds its message from ctx.error.
      if (!ReadMap(v, key, colors_, error)) return false;
    } else if (key == "textures") {
      if (!ReadMap(v, key, textures_, error)) return false;
    } else if (key == "textureOffsets") {
      if (!ReadMap(v, key, offsets_, error)) return false;
    } else if (key == "textureScales") {
      if (!ReadMap(v, key, scales_, error)) return false;
    } else if (key == "floats") {
      if (!ReadMap(v, key, floats_, error)) return false;
    } else {
      error = "unknown key '" + key + "'";
      return false;
    }
    if (!ok) {
      error = key + ": " + ctx.error;
      return false;
    }
  }
  return true;
}

// The main colour and texture come out inside "colors" and "textures", not under their short keys;
// Read accepts both forms.
Json Material::Write() const {
  return Json{{"shader", shader},          {"colors", WriteMap(colors_)},         {"textures", WriteMap(textures_)},
              {"textureOffsets", WriteMap(offsets_)}, {"textureScales", WriteMap(scales_)}, {"floats", WriteMap(floats_)}};
}

void RegisterMaterialAssets() {
  Resources::RegisterKind<Material>("materials", [](const std::string& path, const std::string& file, const Json& j) {
    auto m = std::make_shared<Material>(path);
    std::string error;
    if (!m->Read(j, error)) return AssetLoadResult{nullptr, file + ": " + error};
    return AssetLoadResult{m, {}};
  });
}

}  // namespace engine
