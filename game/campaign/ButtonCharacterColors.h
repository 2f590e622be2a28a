// A marker on character buttons, kept for the scenes that carry it; it has no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ButtonCharacterColors : public engine::Component {};

}  // namespace game
