/*
 * Scalar, vector and rotation helpers, built in layers. Angle functions reduce to Repeat through
 * DeltaAngle, the SmoothDamp family shares one template, and turning a vector goes through
 * FromToRotation and the quaternion RotateTowards. Vectors too short to have a direction give zero
 * or the identity in the functions that normalise, which keeps a division by zero out of their
 * results.
 */
#include "engine/core/math.h"

namespace vandrel {
namespace {

constexpr float kTiny = 1e-5f;

// Crosses with up unless `v` is within about 26 degrees of vertical, where that product would
// shrink towards zero. Straight up crosses with right and gives (0, 0, -1).
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(v, std::abs(v.y) < 0.9f * Length(v) ? kUp : kRight)); }

template <class V>
V NormalizedOrZero(V v) {
  const float length = Length(v);
  return length > kTiny ? v / length : V();
}

// Solves the damped spring exactly over the step, so a long step does not overshoot into
// instability. From 0 to 1 at rest, with smoothTime and seconds both 1: omega is 2, decay 0.135,
// gap -1 and drive -2, giving 0.594 and a velocity of 0.541.
template <class V>
V SmoothDampValue(V from, V to, V& velocity, float smoothTime, float seconds) {
  const float omega = 2 / Max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * seconds);
  const V gap = from - to;
  const V drive = (velocity + gap * omega) * seconds;
  velocity = (velocity - drive * omega) * decay;
  return to + (gap + drive) * decay;
}

}  // namespace

bool Approximately(float a, float b) {
  // One part in a million of the larger number. The second term lets 0 equal 0 under the strict
  // comparison.
  return std::abs(a - b) < Max(1e-6f * Max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float from, float to, float maxDelta) {
  return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}

float Repeat(float v, float length) {
  if (length <= 0) return 0;
  const float wrapped = v - std::floor(v / length) * length;
  // Rounding can bring a tiny negative `v` up to `length` itself, which must wrap to 0. A NaN
  // fails both tests and also gives 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, a `v` of 4 has passed the top and comes back to 2.
float PingPong(float v, float length) { return length - std::abs(Repeat(v, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20.
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float from, float to, float maxDelta) {
  // The target is restated relative to `from`, so the result can leave 0..360: from 350 to 10 by
  // at most 30 answers 370.
  return MoveTowards(from, from + DeltaAngle(from, to), maxDelta);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds) {
  return SmoothDampValue(from, to, velocity, smoothTime, seconds);
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float seconds) {
  return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, seconds);
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  // A zero vector has no direction to turn, so the blend is a straight line.
  if (IsZero(a) || IsZero(b)) return Lerp(a, b, t);
  return Normalized(RotateTowards(a, b, Angle(a, b) * Clamp01(t))) * Lerp(Length(a), Length(b), t);
}

Vec2 ClampLength(Vec2 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }
Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = Distance(from, to);
  // The test for 0 guards the division when `maxDistance` is negative.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
  return RotateTowards(Quat(), FromToRotation(from, to), maxDegrees) * from;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
  return SmoothDampValue(from, to, velocity, smoothTime, seconds);
}

// Dividing by the squared length means `onto` need not be a unit vector. Reflect does need a unit
// normal.
Vec3 Project(Vec3 v, Vec3 onto) { return IsZero(onto) ? kZero : onto * (Dot(v, onto) / Dot(onto, onto)); }
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
Vec3 Reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * Dot(v, normal)); }

float Angle(Vec3 a, Vec3 b) {
  // atan2 stays accurate near 0 and 180, where an arccosine loses digits, and needs no unit
  // vectors.
  return IsZero(a) || IsZero(b) ? 0 : std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

// Sign counts 0 as positive, so opposite vectors give 180 whatever the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return IsZero(axis) ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat q) {
  const Vec3 right = q * kRight, up = q * kUp, forward = q * kForward;
  // The cosine of the pitch. It scales both arguments of the yaw and of the roll, so it cancels
  // there until it nears 0.
  const float level = Length(Flat(forward));
  Vec3 radians{std::atan2(-forward.y, level), 0, 0};
  if (level > 1e-3f) {
    radians.y = std::atan2(forward.x, forward.z);
    radians.z = std::atan2(right.y, up.y);
  } else {  // Straight up or down, yaw and roll are one turn.
    radians.y = std::atan2(-right.z, right.x);
  }
  // Without the snap to 0, a rounding error just below zero would come out as almost 360.
  const auto wrap = [](float angle) { return std::abs(angle) < 2e-6f ? 0 : Repeat(angle * kRadToDeg, 360); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (IsZero(forward)) return {};
  const Vec3 right = Normalized(Cross(up, forward));
  // `up` lies along `forward` and cannot fix the roll, so take the shortest turn.
  if (IsZero(right)) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (IsZero(from) || IsZero(to)) return {};
  const float cosine = Dot(from, to);
  // Opposite vectors leave both parts of the quaternion below near zero, with no axis to read, so
  // any perpendicular serves.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
  // Normalising this yields the half angle. For a right angle the cosine is 0, and (1, unit axis)
  // becomes (0.707, 0.707 axis), which is 45 degrees.
  return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, in 0..180.
  return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // Negating `b` when the dot product is negative blends the short way round.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace vandrel
