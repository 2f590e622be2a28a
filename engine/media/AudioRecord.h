// What a headless run played, in order: for tests and the battle report. Keeps the newest
// entries up to a cap, so a long run does not grow without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct AudioRecordEntry {
  int64_t frame = 0;       ///< the world's frame count when it started
  double time = 0;         ///< scaled seconds since the world started
  std::string clip;        ///< the clip's name
  std::string source;      ///< name of the object that played it
  Vector3 position{0};     ///< world position of the source
  float volume = 1;        ///< source volume × volume scale (before mute and master volume)
  float pitch = 1;
  bool oneShot = false;
  bool muted = false;      ///< the source was muted: nothing was heard
};

class AudioRecord {
 public:
  static constexpr size_t kDefaultCapacity = 10000;

  void Add(AudioRecordEntry entry);
  /// Oldest first; at most `capacity()` of them.
  const std::deque<AudioRecordEntry>& entries() const { return entries_; }
  size_t capacity() const { return capacity_; }
  /// Drops the oldest entries beyond the new cap.
  void SetCapacity(size_t capacity);
  /// Every entry ever added, dropped ones included.
  uint64_t total() const { return total_; }
  void Clear();

 private:
  std::deque<AudioRecordEntry> entries_;
  size_t capacity_ = kDefaultCapacity;
  uint64_t total_ = 0;
};

}  // namespace engine
