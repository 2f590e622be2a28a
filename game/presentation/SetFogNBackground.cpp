// The fog marker has no behaviour; AmbientLightSettings does the work.
#include "game/presentation/SetFogNBackground.h"
