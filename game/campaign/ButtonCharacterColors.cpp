// The character-button marker has no behaviour.
#include "game/campaign/ButtonCharacterColors.h"
