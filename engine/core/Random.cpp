#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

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

namespace {

// A scripted value the code could never have drawn means the test scripts the wrong range (or
// the code asks for the wrong one): stop the test with the call, the range and the value.
[[noreturn]] void OutOfRange(const std::string& call, const std::string& range, const std::string& value) {
  throw std::out_of_range("ScriptedRandom: " + call + " drew the scripted value " + value +
                          ", which lies outside the range " + range + " asked for");
}

std::string Text(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string Interval(float a, float b) { return "[" + Text(a) + ", " + Text(b) + "]"; }

std::string Interval(int a, int b) { return "[" + std::to_string(a) + ", " + std::to_string(b) + "]"; }

}  // namespace

float ScriptedRandom::Value() {
  if (script_.empty()) {
    ++unscripted_;
    return 0.f;
  }
  auto v = script_.front();
  script_.pop_front();
  if (std::holds_alternative<int>(v)) {
    const int i = std::get<int>(v);
    if (i < 0 || i > 1) OutOfRange("Value()", "[0, 1]", std::to_string(i));
    return static_cast<float>(i);
  }
  const float f = std::get<float>(v);
  if (!(f >= 0.f && f <= 1.f)) OutOfRange("Value()", "[0, 1]", Text(f));
  return f;
}

float ScriptedRandom::Range(float a, float b) {
  const float lo = std::min(a, b);
  const float hi = std::max(a, b);
  if (script_.empty()) {
    ++unscripted_;
    return a;
  }
  auto v = script_.front();
  script_.pop_front();
  const std::string call = "Range(" + Text(a) + "f, " + Text(b) + "f)";
  if (std::holds_alternative<int>(v)) {
    // A whole number scripted for a real range is taken as the drawn value itself.
    const int i = std::get<int>(v);
    const auto f = static_cast<float>(i);
    if (!(f >= lo && f <= hi)) OutOfRange(call, Interval(lo, hi), std::to_string(i));
    return f;
  }
  // A scripted real is where in the range the draw falls, 0 at a and 1 at b.
  const float f = std::get<float>(v);
  if (!(f >= 0.f && f <= 1.f)) OutOfRange(call, "[0, 1] (the fraction of the range)", Text(f));
  return a + (b - a) * f;
}

int ScriptedRandom::Range(int a, int b) {
  if (a > b) std::swap(a, b);
  if (script_.empty()) {
    ++unscripted_;
    return a;
  }
  auto v = script_.front();
  script_.pop_front();
  const std::string call = "Range(" + std::to_string(a) + ", " + std::to_string(b) + ")";
  if (std::holds_alternative<int>(v)) {
    const int i = std::get<int>(v);
    if (i < a || i > b) OutOfRange(call, Interval(a, b), std::to_string(i));
    return i;
  }
  const float f = std::get<float>(v);
  if (!(f >= 0.f && f <= 1.f)) OutOfRange(call, "[0, 1] (the fraction of the range)", Text(f));
  const int span = b - a + 1;
  return std::min(b, a + static_cast<int>(std::floor(f * static_cast<float>(span))));
}

float Random::Value() { return World::Current().random().Value(); }
int Random::Range(int a, int b) { return World::Current().random().Range(a, b); }
float Random::Range(float a, float b) { return World::Current().random().Range(a, b); }
int Random::RangeExclusive(int a, int b) { return World::Current().random().RangeExclusive(a, b); }
int Random::Index(int n) { return World::Current().random().Index(n); }

}  // namespace engine
