#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace vandrel {

/// A colour as a screen shows it (sRGB), each channel normally in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// Hue, saturation and value, each in 0..1.
  static Color FromHsv(Vec3 hsv);
  Vec3 ToHsv() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker or lighter, equally opaque.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace vandrel
