#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// A traffic vehicle that the player can board.
class VehicleChanger : public UpdateFromEx {
 public:
  void RideOnly() {}                        // TODO: swap it for its drivable copy.
  void ActivateRigidbody(bool isGetOff) {}  // TODO: take it off its path, as a loose body.
};

}  // namespace vandrel
