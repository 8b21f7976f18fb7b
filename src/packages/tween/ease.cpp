/*
 * Bends progress along a curve. SlowStart holds the curves, and Eased derives the slow end and the
 * two-sided form of a family from its slow start.
 */
#include "packages/tween/ease.h"

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace vandrel {
namespace {

/// A fall and three ever lower hops, each a parabola of the same curvature.
float FallAndBounce(float t) {
  // The fall and the three hops span 1 + 1 + 0.5 + 0.25 = 2.75.
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float halfWidth) {
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
  };
  return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float SlowStart(Ease family, float t) {
  constexpr float kOvershoot = 1.7f;
  constexpr float kSwingsPerUnit = 10.f / 3;
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InExpo:
      // About 0.001 at t = 0 rather than 0, which is why Eased settles both ends itself.
      return std::exp2(10 * (t - 1));
    case Ease::InElastic:
      return SlowStart(Ease::InExpo, t) * std::cos((t - 1) * kSwingsPerUnit * 2 * kPi);
    case Ease::InBack:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InBounce:
      return 1 - FallAndBounce(1 - t);
    default:
      return t;
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // InOutQuad is 6: the variant is 5 % 3 = 2 and the family 6 - 2 = 4, InQuad. This relies on the
  // order of the enum.
  const int variant = (ToInt(ease) - 1) % 3;
  const auto family = static_cast<Ease>(ToInt(ease) - variant);
  if (variant == 0) return SlowStart(family, t);
  if (variant == 1) return 1 - SlowStart(family, 1 - t);
  // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? SlowStart(family, 2 * t) / 2 : 1 - SlowStart(family, 2 - 2 * t) / 2;
}

}  // namespace vandrel
