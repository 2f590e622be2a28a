// Seeded mutation of asset and script texts: structural edits of a JSON tree (values swapped for
// the numbers that break arithmetic, members dropped, elements repeated, types changed, values
// wrapped deeper) and byte edits of any text. One seed gives one sequence of mutants.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzz {

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : rng_(seed) {}

  /// A mutant of a JSON text: mostly structural, sometimes bytes on top.
  std::string MutateJson(const std::string& text);
  /// A mutant of a line-based text: numbers swapped, lines repeated, moved or cut, bytes edited.
  std::string MutateLines(const std::string& text);
  /// A handful of byte edits: flips, cuts, repeats and inserted tokens.
  std::string MutateBytes(std::string text);

  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  bool OneIn(size_t n) { return Below(n) == 0; }

 private:
  std::mt19937_64 rng_;
};

}  // namespace fuzz
