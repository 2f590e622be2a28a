// A marker that older scenes carry where their fog and background were once set; it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SetFogNBackground : public engine::Component {};

}  // namespace game
