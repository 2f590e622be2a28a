/*
 * Words the message for a number that fails its limits, naming only the bound that exists when the
 * other is infinite.
 */
#include "engine/core/Serialize.h"

#include <cmath>
#include <cstdio>

namespace engine::detail {
namespace {

std::string Number(double v) {
  char text[32];
  // Whole numbers print in full: 2500000000 stays so, where %.9g would give 2.5e+09. The 1e15
  // bound keeps the text within the buffer.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(text, sizeof text, "%.0f", v);
  else std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

}  // namespace

std::string OutsideLimits(double value, const Limits& limits) {
  if (limits.max == std::numeric_limits<double>::infinity())
    return Number(value) + " is less than the least allowed, " + Number(limits.min);
  if (limits.min == -std::numeric_limits<double>::infinity())
    return Number(value) + " is more than the most allowed, " + Number(limits.max);
  return Number(value) + " is outside the allowed " + Number(limits.min) + " to " + Number(limits.max);
}

}  // namespace engine::detail
