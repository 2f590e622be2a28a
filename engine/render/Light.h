// A light: its kind, colour, intensity, reach and shadows. Enabled is the component's flag.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Serialize.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
VARNDEL_ENUM_NAMES(LightType, "Spot", "Directional", "Point")
enum class LightShadows { None, Hard, Soft };
VARNDEL_ENUM_NAMES(LightShadows, "None", "Hard", "Soft")

class Light final : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;    ///< >= 0
  float range = 10;       ///< metres, point and spot lights
  float spotAngle = 30;   ///< degrees, full cone of a spot light
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;  ///< 0..1

  static void Reflect(Reflector<Light>& r);
};

}  // namespace engine
