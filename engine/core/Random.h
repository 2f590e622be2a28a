// Random streams. The world owns one for the game and one for presentation; every draw of the
// game goes through the world's stream so that a seed replays a battle exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <variant>

namespace engine {

class RandomStream {
 public:
  virtual ~RandomStream() = default;
  /// Real in [0, 1], both ends possible.
  virtual float Value() = 0;
  /// Whole number in [a, b], both ends included; (a, b) in either order.
  virtual int Range(int a, int b) = 0;
  /// Real in [a, b], both ends possible, in either order.
  virtual float Range(float a, float b) { return a + (b - a) * Value(); }
  /// Whole number in [0, n); 0 when n <= 0.
  int Index(int n) { return n <= 0 ? 0 : RangeExclusive(0, n); }
  /// Whole number in [a, b), b excluded; a when b <= a.
  virtual int RangeExclusive(int a, int b) { return b <= a ? a : Range(a, b - 1); }
  /// Where the stream stands: equal for two streams that will draw the same from here on.
  virtual uint64_t Position() const = 0;
};

/// PCG32: small, fast, and the same numbers on every platform for a seed.
class SeededRandom final : public RandomStream {
 public:
  explicit SeededRandom(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  float Value() override;
  int Range(int a, int b) override;
  uint64_t Position() const override { return state_ ^ (inc_ * 0x9e3779b97f4a7c15ULL); }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

/// A stream that answers from a script, so a test fixes each draw. A scripted whole number is
/// the drawn value itself; a scripted real is where in the range the draw falls (0 at the first
/// end, 1 at the second; for Value() the value itself). A scripted value the draw could never
/// give (a whole number outside the range, a real outside [0, 1]) throws std::out_of_range
/// naming the call, the range and the value, which fails the test. An empty script answers the
/// range's first end (0 for Value()) and counts the draw as unscripted.
class ScriptedRandom final : public RandomStream {
 public:
  ScriptedRandom& Real(float v) { script_.emplace_back(v); return *this; }
  ScriptedRandom& Int(int v) { script_.emplace_back(v); return *this; }
  float Value() override;
  float Range(float a, float b) override;
  int Range(int a, int b) override;
  size_t remaining() const { return script_.size(); }
  int unscriptedDraws() const { return unscripted_; }
  uint64_t Position() const override { return script_.size() * 0x100000001b3ULL + static_cast<uint64_t>(unscripted_); }

 private:
  std::deque<std::variant<float, int>> script_;
  int unscripted_ = 0;
};

/// Draws from the current world's game stream.
class Random {
 public:
  static float Value();
  static int Range(int a, int b);
  static float Range(float a, float b);
  static int RangeExclusive(int a, int b);
  static int Index(int n);
};

}  // namespace engine
