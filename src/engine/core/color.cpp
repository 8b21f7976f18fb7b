/*
 * Converts between RGB and HSV, treating hue as six sectors scaled to 0..1.
 */
#include "engine/core/color.h"

namespace vandrel {

Color Color::FromHsv(Vec3 hsv) {
  const auto channel = [hsv](float sector) {
    const float k = Repeat(sector + hsv.x * 6, 6);
    // For pure green, hue 1/3, sector 3 gives k = 5 and clamps to 0, leaving full value; sectors 5
    // and 1 give k = 1 and 3, both clamping to 1, so red and blue are 0.
    return hsv.z * (1 - hsv.y * Clamp01(Min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const {
  const float value = std::max({r, g, b});
  const float chroma = value - std::min({r, g, b});
  // Grey has no hue, and chroma and, for black, value would be zero divisors below.
  if (chroma <= 0) return {0, 0, value};
  const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
  return {Repeat(sector / 6, 1), chroma / value, value};
}

}  // namespace vandrel
