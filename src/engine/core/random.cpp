/*
 * Turns one 64-bit state into integers, floats, directions and rotations; each draw passes through
 * `Bits`, so the order of calls decides the results.
 */
#include "engine/core/random.h"

#include <stb/stb_perlin.h>

#include "engine/core/process_state.h"

namespace vandrel {

uint32_t RandomSource::Bits() {  // SplitMix64.
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

// 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float RandomSource::Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

int RandomSource::Int(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the span between two ints can overflow an int. For (0, 6), `Bits` of 2^31
  // gives 3.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Bits() * span >> 32));
}

Vec2 RandomSource::InsideUnitCircle() {
  const float angle = Range(0, 2 * kPi);
  // The square root spreads points evenly by area; a plain radius would crowd the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
  const float y = Range(-1, 1), angle = Range(0, 2 * kPi), radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Quat RandomSource::Rotation() {
  const Quat aim = LookRotation(OnUnitSphere());
  return aim * AngleAxis(Range(0, 360), kForward);
}

RandomSource& Random() { return ProcessState<RandomSource>(); }

float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.6f * stb_perlin_noise3(x, y, 0, 0, 0, 0)); }

}  // namespace vandrel
