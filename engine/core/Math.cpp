// Rotation helpers that glm does not offer in the game's conventions.
#include "engine/core/Math.h"

namespace engine::math {

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.f);
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
  if (r < 0) r += 360.f;
  // A tiny negative such as -1e-6 rounds to exactly 360 in the addition above; this turns it into
  // 0.
  if (r >= 360.f) r -= 360.f;
  return r;
}
}  // namespace

Vector3 ToEuler(const Quaternion& qIn) {
  // Inverse of q = qy * qx * qz: the rotation matrix's third column is the forward vector.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm indexes column first, so this is the forward vector's y, which equals -sin(x).
  const float sinX = -m[2][1];
  float x, y, z;
  if (std::fabs(sinX) < 0.99999f) {
    x = std::asin(std::clamp(sinX, -1.f, 1.f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into yaw.
    x = sinX > 0 ? 1.5707963f : -1.5707963f;
    // With roll fixed at 0 the right column is (cos y, 0, -sin y), which still yields yaw when the
    // forward column points straight up or down.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
  const Vector3 f = Normalized(forwardIn);
  // Normalized returns zero for a vector too short to have a direction.
  if (SqrMagnitude(f) < 1e-12f) return Identity();
  Vector3 r = glm::cross(upIn, f);
  if (SqrMagnitude(r) < 1e-12f) {
    // Looking straight along up: pick any right vector.
    r = glm::cross(std::fabs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), f);
  }
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Vector3& from, const Vector3& to) {
  const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.f;
  return std::acos(std::clamp(glm::dot(from, to) / denom, -1.f, 1.f)) * kRad2Deg;
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
  const float d = std::min(std::fabs(glm::dot(a, b)), 1.f);
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  const Vector3 d = target - current;
  const float dist = glm::length(d);
  if (dist <= maxDelta || dist < 1e-9f) return target;
  return current + d / dist * maxDelta;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Angle reports differences below about 0.16 degrees as 0, so the last step snaps to the target
  // and the division below never sees zero.
  if (angle < 1e-6f) return to;
  return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
  if (length <= 0) return 0;
  // floor rounds down, so negatives wrap upwards: t = -1 with length 3 gives 2.
  return std::clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
  if (length <= 0) return 0;
  const float r = Repeat(t, length * 2.f);
  // For length 3, t = 4 gives r = 4 and a result of 2, on the way back down.
  return length - std::fabs(r - length);
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.f);
  // From 10 to 350, Repeat gives 340, which becomes -20.
  if (d > 180.f) d -= 360.f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace engine::math
