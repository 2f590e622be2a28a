// Cooldowns of the sound triggers that play when their object is enabled.
#pragma once

namespace game {

inline constexpr float kEnableSoundCooldown = 0.3f;        ///< scene seconds; shot and laser sounds
inline constexpr float kAttackGroupSoundCooldown = 0.2f;   ///< scene seconds; attack group sounds

}  // namespace game
