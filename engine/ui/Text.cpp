// Text labels.
#include "engine/ui/Text.h"

namespace engine {

// Registers a label's string, size, font and alignment under the names used in files.
void Text::Reflect(Reflector<Text>& r) {
  r.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("font", &Text::font)
      .Field("alignment", &Text::alignment);
}

}  // namespace engine
