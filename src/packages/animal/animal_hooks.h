#pragma once

#include <functional>

#include "engine/core/math.h"

namespace vandrel {

class AudioSource;

/// Where a game changes how every animal behaves. Set them once, at launch.
struct AnimalHooks {
  AnimalHooks();
  static AnimalHooks& Current();

  /// What `AnimalInput` steers by; at first the active device's left stick.
  std::function<Vec2()> moveStick;
  /// What `OrbitCamera` turns by; at first its right stick.
  std::function<Vec2()> lookStick;
  /// Asked by each `Footsteps` as it wakes.
  std::function<bool()> footstepsAllowed = [] { return true; };
  /// Given each source that footsteps or a `StateSound` play on.
  std::function<void(AudioSource&)> routeSound = [](AudioSource&) {};
  /// Called when `SlowMotion` has brought the time scale back to 1.
  std::function<void()> timeRestored = [] {};
};

}  // namespace vandrel
