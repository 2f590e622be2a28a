// A particle effect's state: playing, emitting, paused, its time within its duration and how
// long its last particles live on. No particles are simulated headless; the windowed runner
// draws from this state.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
 public:
  float duration = 5;        ///< seconds of one cycle, > 0
  bool loop = true;          ///< a non-looping system stops after `duration`
  bool playOnAwake = true;   ///< plays at start (unless told otherwise first) and on each re-enable
  float startDelay = 0;      ///< seconds between Play and the first emission
  float startLifetime = 5;   ///< seconds a particle lives: alive this long after emission ends
  Color startColor = Color::White();
  bool emissionEnabled = true;

  /// Starts (or resumes a paused) system; on this object's whole subtree with `withChildren`.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  /// Removes the particles alive now; a playing system keeps emitting.
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once, playing or not.
  void Emit(int count);
  void SetEmissionEnabled(bool value) { emissionEnabled = value; }

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  /// Playing, past its start delay, with emission on.
  bool isEmitting() const { return playing_ && delayLeft_ <= 0 && emissionEnabled; }
  /// Not playing, not paused, and no particle left alive.
  bool isStopped() const { return !playing_ && !paused_ && lifeLeft_ <= 0; }
  /// Playing, paused, or particles still alive.
  bool IsAlive() const { return playing_ || paused_ || lifeLeft_ > 0; }
  /// Seconds into the current cycle, in [0, duration].
  float time() const { return static_cast<float>(time_); }
  /// Particles asked for with Emit since the last Play.
  int emitCount() const { return emitted_; }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  /// Step 6: `dt` scaled seconds.
  void Advance(float dt);
  /// Nothing for a step to change: paused, or stopped with no particle left.
  bool Idle() const { return paused_ || (!playing_ && lifeLeft_ == 0); }

  static void Reflect(Reflector<ParticleSystem>& r);

 private:
  friend class MediaModule;
  template <class F>
  void ForTree(bool withChildren, F&& f);
  void Wake();
  void PlaySelf();
  void StopSelf(ParticleStopBehavior behavior);
  void PlayAll() { Play(true); }
  void StopAll() { Stop(true); }
  void ClearAll() { Clear(true); }

  bool playing_ = false;
  bool paused_ = false;
  bool commanded_ = false;  // played, stopped or paused by hand: the start leaves it alone
  double time_ = 0;
  double delayLeft_ = 0;
  double lifeLeft_ = 0;  // until the newest particle dies
  int emitted_ = 0;
  bool listed_ = false;  // in the media module's walk
};

}  // namespace engine
