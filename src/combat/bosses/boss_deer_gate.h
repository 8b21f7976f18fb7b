#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// The way to the future deer.
class BossDeerGate : public UpdateFromEx {
 public:
  void GateActive(bool active) {}  // TODO: open or close the gate.
};

}  // namespace vandrel
