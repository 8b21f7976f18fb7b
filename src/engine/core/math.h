#pragma once

// One unit is a metre. Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vandrel {

// Default-constructed vectors are zero; rotations and matrices are the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};

// Lets `direction * 3` compile.
template <int N>
constexpr glm::vec<N, float> operator*(glm::vec<N, float> v, int factor) {
  return v * static_cast<float>(factor);
}
template <int N>
constexpr glm::vec<N, float> operator/(glm::vec<N, float> v, int divisor) {
  return v / static_cast<float>(divisor);
}

// Numbers.

constexpr float Clamp(float v, float low, float high) { return v < low ? low : v > high ? high : v; }
constexpr float Clamp01(float v) { return Clamp(v, 0, 1); }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
/// 1 for zero and above, else -1.
constexpr float Sign(float v) { return v >= 0 ? 1.f : -1.f; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `v` lies between `a` and `b`, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }
constexpr float SmoothStep(float a, float b, float t) {
  t = Clamp01(t);
  return Lerp(a, b, t * t * (3 - 2 * t));
}
/// The factor that closes a gap at `rate` per second, whatever the frame rate.
inline float Damping(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }
/// Halves go to the even neighbour.
inline int RoundToInt(float v) { return static_cast<int>(std::lrint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxDelta);
/// `v` wrapped into [0, length).
float Repeat(float v, float length);
float PingPong(float v, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float from, float to, float maxDelta);
/// A critically damped approach that takes about `smoothTime`; `velocity` is its memory.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float seconds);

// Vectors.

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float SquaredLength(Vec2 v) { return Dot(v, v); }
inline float SquaredLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
/// `v` with no height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Zero for a vector of length 1e-5 or less.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// Shorter than 1e-5.
inline bool IsZero(Vec2 v) { return SquaredLength(v) < 1e-10f; }
inline bool IsZero(Vec3 v) { return SquaredLength(v) < 1e-10f; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// Turns `from` by at most `maxDegrees` and keeps its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);
/// In 0..180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
inline float Yaw(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

// Rotations.

inline bool IsFinite(Quat q) { return std::isfinite(q.x + q.y + q.z + q.w); }
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each angle in [0, 360).
Vec3 ToEuler(Quat q);
inline Quat Inverse(Quat q) { return glm::conjugate(q); }
/// The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Matrices.

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = kOne);
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) { return Vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]); }
inline Vec3 TransformVector(const Mat4& m, Vec3 v) { return Vec3(m[0] * v.x + m[1] * v.y + m[2] * v.z); }

}  // namespace vandrel

template <>
struct fmt::formatter<vandrel::Vec3> : fmt::formatter<fmt::string_view> {
  auto format(vandrel::Vec3 v, format_context& context) const {
    return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
  }
};
