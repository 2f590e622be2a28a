// A material: named colour, texture, texture offset and scale, and number properties. Materials
// are assets by name (assets/materials/<name>.json); a renderer may hold its own instance.
//
// File format, every key optional:
//   {"shader": "Diffuse", "color": [1, 0, 0, 1], "mainTexture": "Grass",
//    "colors": {"_EmissionColor": "#ff8000"}, "textures": {"_BumpMap": "GrassNormal"},
//    "textureOffsets": {"_MainTex": [0.5, 0]}, "textureScales": {"_MainTex": [2, 2]},
//    "floats": {"_Glossiness": 0.3}}
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"

namespace engine {

class Material final : public Asset {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";

  Material();
  explicit Material(std::string name);

  std::string name;
  std::string shader = "Standard";

  Color color() const { return GetColor(kColor); }
  void SetColor(const Color& c) { SetColor(kColor, c); }
  const std::string& mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(const std::string& texture) { SetTexture(kMainTex, texture); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(const Vector2& v) { SetTextureOffset(kMainTex, v); }

  bool HasProperty(std::string_view prop) const;
  /// Black (and a log line once) for a colour the material does not have.
  Color GetColor(std::string_view prop) const;
  void SetColor(std::string_view prop, const Color& c);
  /// Texture name, "" when none is set.
  const std::string& GetTexture(std::string_view prop) const;
  void SetTexture(std::string_view prop, const std::string& texture);
  /// In texture units (1 = one whole texture); (0, 0) when unset.
  Vector2 GetTextureOffset(std::string_view prop) const;
  void SetTextureOffset(std::string_view prop, const Vector2& offset);
  /// (1, 1) when unset.
  Vector2 GetTextureScale(std::string_view prop) const;
  void SetTextureScale(std::string_view prop, const Vector2& scale);
  /// 0 when unset.
  float GetFloat(std::string_view prop) const;
  void SetFloat(std::string_view prop, float value);

  /// Every property, for a renderer or a debug dump.
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, std::string, std::less<>>& textures() const { return textures_; }
  const std::map<std::string, Vector2, std::less<>>& textureOffsets() const { return offsets_; }
  const std::map<std::string, Vector2, std::less<>>& textureScales() const { return scales_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

  /// Reads the file format above; false with `error` naming the key.
  bool Read(const Json& j, std::string& error);
  Json Write() const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::string, std::less<>> textures_;
  std::map<std::string, Vector2, std::less<>> offsets_;
  std::map<std::string, Vector2, std::less<>> scales_;
  std::map<std::string, float, std::less<>> floats_;
};

/// Registers the "materials" asset kind.
void RegisterMaterialAssets();

}  // namespace engine
