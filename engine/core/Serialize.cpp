#include "engine/core/Serialize.h"

#include <cstdlib>

namespace engine {

std::string JsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  if (j.is_number_integer()) return "a whole number";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "the text \"" + j.get<std::string>() + "\"";
  if (j.is_array()) return "a list";
  return "an object";
}

bool Codec<Color>::Read(const Json& j, Color& v, FieldContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      char* end = nullptr;
      const unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
      if (end && *end == '\0') {
        const bool alpha = s.size() == 9;
        const unsigned long rgb = alpha ? bits >> 8 : bits;
        v.r = static_cast<float>((rgb >> 16) & 0xff) / 255.f;
        v.g = static_cast<float>((rgb >> 8) & 0xff) / 255.f;
        v.b = static_cast<float>(rgb & 0xff) / 255.f;
        v.a = alpha ? static_cast<float>(bits & 0xff) / 255.f : 1.f;
        return true;
      }
    }
    return ctx.Fail("expected a colour like #rrggbb, got \"" + s + "\"");
  }
  float c[4] = {1, 1, 1, 1};
  if (!detail::ReadFloats<4>(j, c, ctx, 3)) return false;
  v = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace engine
