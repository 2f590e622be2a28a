#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

void SeededRandom::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextU32();
}

uint32_t SeededRandom::NextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float SeededRandom::Value() {
  // 24 bits over 2^24 - 1 so that both 0 and 1 are reachable and every value is exact in float.
  return static_cast<float>(NextU32() >> 8) / 16777215.f;
}

int SeededRandom::Range(int a, int b) {
  if (a > b) std::swap(a, b);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
  return static_cast<int>(a + static_cast<int64_t>((span * NextU32()) >> 32));
}

float ScriptedRandom::Value() {
  if (script_.empty()) {
    ++unscripted_;
    return 0.f;
  }
  auto v = script_.front();
  script_.pop_front();
  return std::holds_alternative<float>(v) ? std::get<float>(v) : static_cast<float>(std::get<int>(v));
}

float ScriptedRandom::Range(float a, float b) {
  if (!script_.empty() && std::holds_alternative<int>(script_.front())) {
    // A whole number scripted for a real range is taken as the drawn value itself.
    return Value();
  }
  return a + (b - a) * Value();
}

int ScriptedRandom::Range(int a, int b) {
  if (a > b) std::swap(a, b);
  if (script_.empty()) {
    ++unscripted_;
    return a;
  }
  auto v = script_.front();
  script_.pop_front();
  if (std::holds_alternative<int>(v)) return std::get<int>(v);
  const float f = std::clamp(std::get<float>(v), 0.f, 1.f);
  const int span = b - a + 1;
  return std::min(b, a + static_cast<int>(std::floor(f * static_cast<float>(span))));
}

float Random::Value() { return World::Current().random().Value(); }
int Random::Range(int a, int b) { return World::Current().random().Range(a, b); }
float Random::Range(float a, float b) { return World::Current().random().Range(a, b); }
int Random::RangeExclusive(int a, int b) { return World::Current().random().RangeExclusive(a, b); }
int Random::Index(int n) { return World::Current().random().Index(n); }

}  // namespace engine
