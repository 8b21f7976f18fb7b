#pragma once

#include <vector>

#include "engine/core/color.h"

namespace vandrel {

/// A number that varies with time: cubic between its keys, constant outside them, 0 with no keys.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  Curve() = default;
  /// Keys in time order. Slopes left at 0 ease in and out of each key.
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
  /// Straight lines between the keys, whose slopes are ignored.
  static Curve Linear(std::vector<Key> keys);
  static Curve Constant(float value) { return {{0, value}}; }

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }

 private:
  std::vector<Key> keys;
};

/// A colour that varies with time: blended between its keys, constant outside them, white with no keys.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : keys(keys) {}

  Color Evaluate(float time) const;

 private:
  std::vector<Key> keys;
};

}  // namespace vandrel
