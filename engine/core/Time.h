// The world's clock, and the Time facade that game code reads it through.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
  double time = 0;                 ///< scaled seconds since the world started, at this frame
  double unscaledTime = 0;         ///< unscaled seconds since the world started
  float deltaTime = 0;             ///< scaled seconds of this frame (the fixed step inside fixed updates)
  float unscaledDeltaTime = 0;     ///< unscaled seconds of this frame
  float timeScale = 1;             ///< >= 0; 0 pauses everything scaled
  float fixedDeltaTime = 0.02f;    ///< scaled seconds of one physics step
  float maximumDeltaTime = 1.f / 3.f;  ///< longest unscaled frame the clock accepts
  double levelLoadTime = 0;        ///< `time` when the current scene was loaded
  double fixedTime = 0;            ///< scaled time of the last fixed step
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static float timeSinceLevelLoad();
  static int64_t frameCount();
  static float realtimeSinceStartup();
};

}  // namespace engine
