#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Rides animals and vehicles.
class VRider : public UpdateFromEx {
 public:
  void TimeScaleChange(bool paused) {}  // TODO: hold the mount still during a pause.
};

}  // namespace vandrel
