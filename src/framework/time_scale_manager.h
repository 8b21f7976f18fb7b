#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The game's pause, and everything that reacts to it. It works with or without an instance.
class TimeScaleManager : public SingletonBehaviour<TimeScaleManager> {
 public:
  static void ToZero();
  /// Resumes at full speed, whatever the time scale was before the pause.
  static void ToOne();
  static float TimeScale() { return Time::Scale(); }
};

}  // namespace vandrel
