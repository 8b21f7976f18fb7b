#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Rides animals and vehicles.
// TODO: all of its bodies.
class VRider : public UpdateFromEx {
 public:
  bool IsRidingDragon() const { return false; }
  bool CanDismount() const { return false; }
  bool GetButtonDown_Mount() { return false; }
  void GetButtonDown_Jump() {}
  void GetButtonDown_Neck() {}
  void GetButtonDown_Attack() {}
  void GetButtonUp_Attack() {}
  void Update_Rider(Vec2 stick) {}
  /// These do nothing unless a dragon is being ridden.
  void SetDragonClimbing(bool climbing) {}
  void SetDragonDescending(bool descending) {}
  void TimeScaleChange(bool paused) {}
};

}  // namespace vandrel
