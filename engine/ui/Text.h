// A UI text label.
#pragma once

#include <string>

#include "engine/core/Serialize.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Holds the authored data of a text label: its string, point size, font name and one of nine
// anchors.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };
// The names stand in the enumerators' order, so a new anchor goes at the same place in both lists.
VARNDEL_ENUM_NAMES(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")

class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  ///< points, >= 1
  std::string font;   ///< font name, "" for the default
  TextAnchor alignment = TextAnchor::UpperLeft;

  static void Reflect(Reflector<Text>& r);
};

}  // namespace engine
