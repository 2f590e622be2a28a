// The kinds of shot sound a weapon asks the sound bank for.
#pragma once

#include <cstdint>

#include "engine/core/Serialize.h"

namespace game {

enum class WeaponSoundType : int32_t {
  PistolA = 0,
  PistolB = 1,
  AK47 = 2,
  ASKU = 3,  // plays the AKSU group
  M249 = 4,
  MAC10 = 5,
  MP5K = 6,
  ShotgunA = 7,
  ShotgunB = 8,
  SVD = 9,
  M4 = 10,
  Explosion = 11,
};
VARNDEL_ENUM_NAMES(WeaponSoundType, "PistolA", "PistolB", "AK47", "ASKU", "M249", "MAC10", "MP5K", "ShotgunA",
                   "ShotgunB", "SVD", "M4", "Explosion")

inline constexpr int kWeaponSoundTypeCount = 12;

}  // namespace game
