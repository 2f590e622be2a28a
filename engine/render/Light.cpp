// Lights.
#include "engine/render/Light.h"

namespace engine {

// Maps each light setting to a string name for reflection, so renaming a C++ member does not
// change that name.
void Light::Reflect(Reflector<Light>& r) {
  r.Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength);
}

}  // namespace engine
