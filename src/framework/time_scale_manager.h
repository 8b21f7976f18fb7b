#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The game's pause, and everything that reacts to it. It works with or without an instance.
class TimeScaleManager : public SingletonBehaviour<TimeScaleManager> {
 public:
  static void ToZero();
  /// Resumes at full speed, whatever the time scale was before the pause, unless a screen that pauses the game is
  /// still up: closing one of two such screens leaves the game paused under the other. A screen hides itself first.
  static void ToOne();
  /// Resumes even under open screens, for a scene change, which takes them all away.
  static void ToOneUnderScreens();
  /// A screen that pauses the game is up: the pause menu, an ad offer, a treasure popup, the key panel, an enemy
  /// editor, the settings or the achievements.
  static bool IsPausingScreenUp();
  static float TimeScale() { return Time::Scale(); }
};

}  // namespace vandrel
