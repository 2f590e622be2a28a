// The music holder of a scene: adopts the music object that an earlier scene let go of, or makes
// it from its template the first time, so the music never restarts on a replay.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CreateMusic : public engine::Component {
 public:
  static constexpr const char* kMusicName = "Music";
  static constexpr const char* kMusicPath = "Music/Music";

  void Start() override;
  static void Reflect(engine::Reflector<CreateMusic>& r);
};

}  // namespace game
