#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/math.h"

namespace vandrel {

/// A seeded generator that gives the same numbers on every machine. Play uses `Random()`; a generated mesh or sound
/// makes its own, so that it comes out the same whenever it is first needed.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state(seed) {}

  uint32_t Bits();
  /// In [0, 1).
  float Value();
  float Range(float low, float high) { return low + (high - low) * Value(); }
  /// In [low, high); `low` when that is empty.
  int Int(int low, int high);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

  /// Throws when there is nothing to pick.
  template <class List>
  auto Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("picked from an empty list");
    return std::begin(list)[Int(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
  }

 private:
  uint64_t state;
};

/// The application's one generator.
RandomSource& Random();

/// Smooth noise in 0..1.
float PerlinNoise(float x, float y);

}  // namespace vandrel
