#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"

namespace vandrel {

/// How a value travels from one key to the next.
enum class KeyBlend {
  Linear,
  /// Eases out of each key and into the next.
  Smooth,
  /// Holds each key until the next.
  Step,
};

/// A number, vector or rotation keyed over time; constant before its first key and after its last.
template <class T>
struct Keys {
  struct Key {
    float time;
    T value;
  };

  /// In time order.
  std::vector<Key> keys;
  KeyBlend blend = KeyBlend::Linear;

  Keys() = default;
  Keys(std::initializer_list<Key> keys, KeyBlend blend = KeyBlend::Linear) : keys(keys), blend(blend) {}

  void Add(float time, T value) { keys.push_back({time, value}); }
  bool IsEmpty() const { return keys.empty(); }

  /// `T()` when there are no keys.
  T At(float time) const {
    if (keys.empty()) return T();
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // Generated keys are evenly spaced, so this guess is nearly always right.
    const float share = (time - keys.front().time) / (keys.back().time - keys.front().time);
    const Key* from = &keys[std::min(static_cast<size_t>(share * (keys.size() - 1)), keys.size() - 2)];
    while (from->time > time) --from;
    while (from[1].time <= time) ++from;

    if (blend == KeyBlend::Step) return from->value;
    const float t = (time - from->time) / (from[1].time - from->time);
    return Between(from->value, from[1].value, blend == KeyBlend::Smooth ? SmoothStep(0, 1, t) : t);
  }

 private:
  static T Between(T a, T b, float t) {
    if constexpr (std::is_same_v<T, Quat>) {
      return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
    } else {
      return a + (b - a) * t;
    }
  }
};

}  // namespace vandrel
