#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Drives a traffic vehicle along its route.
// TODO: the driving.
class CarPath : public UpdateFromEx {
 public:
  void Stop() { IsRunning = false; }

  bool IsRunning = false;
};

}  // namespace vandrel
