#pragma once

#include "framework/update_from_ex.h"
#include "vehicles/dashel/solid_controller.h"

namespace vandrel {

class VVehicle;

/// Ties a drivable copy to the player. A copy that wakes while the player is not riding destroys itself.
class VVehicleController : public UpdateFromEx {
 public:
  /// Its children are the looks.
  Ref<Object> meshTransform;
  /// The rider goes half a metre above it.
  Ref<Object> ridePosition;
  /// Where the traffic vehicle is put back; the copy's own place if not set.
  Ref<Object> GetOffPosition;

  Object& RidePosition();
  /// Shows that look alone, and lets it be dented.
  void MeshChange(int index);

  void UpdateMe() override;

 private:
  void OnWake() override;
  void OnStart() override;
  void TakeOff();

  Ref<Dashel::SolidController> solidController;
  Ref<VVehicle> rideHooks;
};

}  // namespace vandrel
