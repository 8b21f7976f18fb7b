/*
 * Evaluates keyed curves and colour gradients by finding the two keys around a time and blending
 * between them. Keys must be sorted by time.
 */
#include "engine/core/curve.h"

namespace vandrel {
namespace {

/// The keys on either side of `time`; the same key twice outside their range.
template <class Key>
std::pair<const Key&, const Key&> KeysAround(const std::vector<Key>& keys, float time) {
  // Finds the first key later than time, so a time exactly on a key takes that key as the left
  // one. The list must not be empty.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return {after == keys.begin() ? *after : after[-1], after == keys.end() ? after[-1] : *after};
}

}  // namespace

Curve Curve::Linear(std::vector<Key> keys) {
  for (size_t i = 1; i < keys.size(); ++i) {
    const float span = keys[i].time - keys[i - 1].time;
    // Two keys at the same time make a jump; slope 0 avoids dividing by their zero span.
    keys[i - 1].outSlope = keys[i].inSlope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto [a, b] = KeysAround(keys, time);
  const float t = InverseLerp(a.time, b.time, time), span = b.time - a.time;
  // The second term bends the smooth step to the keys' slopes. From 0 at time 0 to 4 at time 2,
  // both slopes 2, time 0.5 gives 0.625 + 0.375 = 1, on the straight line.
  return SmoothStep(a.value, b.value, t) + span * t * (1 - t) * (a.outSlope * (1 - t) - b.inSlope * t);
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const auto [a, b] = KeysAround(keys, time);
  return Lerp(a.color, b.color, InverseLerp(a.time, b.time, time));
}

}  // namespace vandrel
