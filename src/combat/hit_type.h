#pragma once

namespace vandrel {

/// The body parts that strike a blow, as a bit mask.
enum class HitType {
  Other = 0,
  LEFT_HAND = 1,
  RIGHT_HAND = 2,
  LEFT_LEG = 4,
  RIGHT_LEG = 8,
  HEAD = 16,
};

constexpr HitType operator|(HitType a, HitType b) {
  return static_cast<HitType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the two masks have a body part in common.
constexpr bool Overlaps(HitType a, HitType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

}  // namespace vandrel
