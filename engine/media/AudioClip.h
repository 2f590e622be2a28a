// A sound by resource path, asset kind "sounds": its name and length. A headless run needs no
// audio data; the windowed runner finds the samples by the same path.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"

namespace engine {

class AudioClip : public Asset {
 public:
  std::string name;
  float length = 0;  ///< seconds at pitch 1, > 0

  static std::shared_ptr<AudioClip> Make(std::string name, float length);
};

/// Reads {"name": "Shot", "length": 0.4}; the name defaults to the file's own name.
AssetLoadResult LoadAudioClip(const std::string& path, const std::string& file, const Json& json);

}  // namespace engine
