// Images.
#include "engine/ui/Image.h"

#include "engine/core/Math.h"

namespace engine {

void Image::Reflect(Reflector<Image>& r) {
  r.Field("sprite", &Image::sprite)
      .Field("filled", &Image::filled)
      .Field("fillAmount", &Image::fillAmount_)
      .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float v) { fillAmount_ = math::Clamp01(v); }

// Authored values are read without the setter.
void Image::Awake() { SetFillAmount(fillAmount_); }

}  // namespace engine
