#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class VehicleChanger;

/// Knows which vehicle is in the player's reach, and boards and leaves it.
class VVehicleChecker : public UpdateFromEx {
 public:
  /// Of a trigger, on a `VehicleChanger` or below it, from which that can be boarded.
  static constexpr char kRideTriggerTag[] = "RideTrigger";

  Ref<Object> currentRideTriggerObj;
  /// What is being ridden.
  Ref<VehicleChanger> lastVehicleChanger;

  bool CanRide() const;
  bool IsRiding() const { return static_cast<bool>(lastVehicleChanger); }
  /// These three answer whether anything happened.
  bool RideCheck();
  bool GetOffCheck();
  bool GetButtonDown_Mount() { return RideCheck() || GetOffCheck(); }
  void Ride(VehicleChanger& vehicleChanger);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vandrel
