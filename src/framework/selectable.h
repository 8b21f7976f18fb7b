#pragma once

#include "engine/core/event.h"

namespace vandrel {

/// A value with a change action. The value is stored before the action runs.
template <class T>
class Selectable {
 public:
  Selectable() = default;
  explicit Selectable(T value) : mValue(value) {}

  Event<T> mChanged;

  T Value() const { return mValue; }
  /// Runs the action even when the value is the same.
  void SetValue(T value) {
    mValue = value;
    OnChanged(value);
  }
  void SetValueWithoutCallback(T value) { mValue = value; }
  void SetValueIfNotEqual(T value) {
    if (value != mValue) SetValue(value);
  }
  void OnChanged(T value) const { mChanged(value); }

 private:
  T mValue{};
};

}  // namespace vandrel
