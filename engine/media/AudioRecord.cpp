// Audio record: the capped list of sounds played.
#include "engine/media/AudioRecord.h"

namespace engine {

void AudioRecord::Add(AudioRecordEntry entry) {
  ++total_;
  if (capacity_ == 0) return;
  entries_.push_back(std::move(entry));
  while (entries_.size() > capacity_) entries_.pop_front();
}

void AudioRecord::SetCapacity(size_t capacity) {
  capacity_ = capacity;
  while (entries_.size() > capacity_) entries_.pop_front();
}

void AudioRecord::Clear() {
  entries_.clear();
  total_ = 0;
}

}  // namespace engine
