#pragma once

// Probes that are put into a scene by hand while working on it.

#include "framework/update_from_ex.h"

namespace vandrel {

class Timeline;

/// Logs every press on the active device, and its sticks.
class GamepadInputExample : public UpdateFromEx {
 public:
  void UpdateMe() override;
};

/// Logs the names of the first three main cameras.
class Testes : public UpdateFromEx {
 private:
  void OnWake() override;
};

/// Plays and stops the cut-scene on its object with the T key, when the `IsDebug` switch is on.
class TimelineTester : public Component {
 private:
  void OnWake() override;
  void OnFrame() override;

  Ref<Timeline> director;
};

/// Damages what the `HitScanner` on its object last hit.
class FireTest : public Component {
 public:
  void Fire();
};

}  // namespace vandrel
