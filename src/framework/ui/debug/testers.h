#pragma once

// Probes that are put into a scene by hand while working on it.

#include "framework/update_from_ex.h"

namespace vandrel {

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

}  // namespace vandrel
