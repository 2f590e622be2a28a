// Clip playhead: wrapping and the events passed by a step.
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// A clip far shorter than a frame would otherwise make one step walk millions of passes; the
// oldest passes of such a step are dropped (no one can hear the difference).
constexpr long long kMaxPassesPerStep = 1000;

bool IsOdd(long long k) { return (k % 2 + 2) % 2 == 1; }
}  // namespace

void ClipPlayhead::Start(std::shared_ptr<const ClipSet> set, const AnimationClip* clip, double startTime) {
  set_ = std::move(set);
  clip_ = clip;
  time_ = 0;
  finished_ = false;
  Seek(startTime);
  due_ = true;
}

void ClipPlayhead::Seek(double time) {
  if (!clip_) return;
  if (clip_->wrapMode == WrapMode::Once) time = std::clamp(time, 0.0, double(clip_->length));
  time_ = time;
  due_ = false;
  finished_ = false;
}

double ClipPlayhead::position() const {
  if (!clip_) return 0;
  const double len = clip_->length;
  if (clip_->wrapMode == WrapMode::Once) return std::clamp(time_, 0.0, len);
  const double k = std::floor(time_ / len);
  const double r = time_ - k * len;
  if (clip_->wrapMode == WrapMode::PingPong && IsOdd(static_cast<long long>(k))) return len - r;
  return r;
}

double ClipPlayhead::normalizedTime() const { return clip_ ? time_ / clip_->length : 0; }

void ClipPlayhead::Advance(double delta, std::vector<const ClipEvent*>& passed) {
  if (!clip_ || delta == 0 || finished_) return;
  const double len = clip_->length;
  const double t0 = time_;
  double t1 = t0 + delta;
  const bool forward = delta > 0;
  if (clip_->wrapMode == WrapMode::Once) {
    t1 = std::clamp(t1, 0.0, len);
    finished_ = forward ? t1 >= len : t1 <= 0;
  }
  const double lo = std::min(t0, t1), hi = std::max(t0, t1);
  // Occurrences at t0 count only while due (just started); those at t1 always count.
  auto inside = [&](double o) {
    if (forward) return (o > t0 || (due_ && o >= t0)) && o <= t1;
    return (o < t0 || (due_ && o <= t0)) && o >= t1;
  };

  long long kLo = static_cast<long long>(std::floor(lo / len));
  long long kHi = static_cast<long long>(std::floor(hi / len));
  if (clip_->wrapMode == WrapMode::Once) kLo = kHi = 0;
  if (kHi - kLo > kMaxPassesPerStep) {
    if (forward) kLo = kHi - kMaxPassesPerStep;
    else kHi = kLo + kMaxPassesPerStep;
  }

  std::vector<std::pair<double, const ClipEvent*>> hits;
  for (long long k = kLo; k <= kHi; ++k) {
    const double base = static_cast<double>(k) * len;
    const bool back = clip_->wrapMode == WrapMode::PingPong && IsOdd(k);
    for (const ClipEvent& e : clip_->events) {
      // At a ping-pong turn the playhead touches the end once; the forward pass owns that moment.
      if (back && (e.time <= 0 || e.time >= len)) continue;
      const double o = back ? base + len - e.time : base + e.time;
      if (inside(o)) hits.emplace_back(o, &e);
    }
  }
  // Passes were walked in ascending time, so a stable sort keeps authored order among ties.
  if (forward)
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  else
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& h : hits) passed.push_back(h.second);
  time_ = t1;
  due_ = false;
}

}  // namespace engine
