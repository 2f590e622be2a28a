// A UI image: a sprite by name, tinted, optionally drawn only in part (fillAmount).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
 public:
  std::string sprite;  ///< sprite name, "" for a plain rectangle
  bool filled = false;  ///< whether fillAmount applies

  float fillAmount() const { return fillAmount_; }
  /// Clamped into 0..1.
  void SetFillAmount(float v);

  void Awake() override;
  static void Reflect(Reflector<Image>& r);

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
