#pragma once

#include "engine/core/component.h"

namespace vandrel {

class Atmosphere;
class Light;

/// Keeps the time of day for the sky.
class SkyCycleManager : public Component {
 public:
  /// Percent of a day from midnight. It may run past 100.
  float cycleProgress = 35;
  /// The length of a day in game seconds, while it advances by itself.
  float cycleDuration = 120;
  bool paused = false;

 private:
  void OnFrame() override;
};

/// Shows the scene's `SkyCycleManager` time: it owns the atmosphere, and a light that is the sun by day and the moon by
/// night.
class SkyDayNightCycle : public Component {
 public:
  /// The compass bearing of the sunrise.
  float sunriseYaw = 100;
  /// Degrees a second.
  float cloudSpeed = 0.15f;

  /// Whether lamps should be lit.
  bool IsNight() const { return night; }
  /// Raised when that changes, however the time got there.
  Event<bool> nightChanged;

 private:
  void OnWake() override;
  void OnLateFrame() override;
  void Show(float hour);

  Ref<SkyCycleManager> manager;
  Ref<Atmosphere> atmosphere;
  Ref<Light> light;
  bool night = false;
};

}  // namespace vandrel
