// The ears of the scene, and the master volume and pause of the current world's audio.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  /// Master volume of the current world, 0..1.
  static float volume();
  static void SetVolume(float value);
  /// While paused, no audio source advances.
  static bool pause();
  static void SetPause(bool value);
};

}  // namespace engine
