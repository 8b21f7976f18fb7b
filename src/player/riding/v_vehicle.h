#pragma once

#include "framework/update_from_ex.h"
#include "vehicles/vehicle_type.h"

namespace vandrel {

class EnemyHitBox;
class Mountable;
class VHitColliderSpecial;
class ZebraSkin;

/// On everything that can be ridden, animal or vehicle: switches what goes with riding it on and off.
class VVehicle : public UpdateFromEx {
 public:
  VVehicle() : UpdateFromEx(UpdateOrder::Order2) {}

  bool isRiding = false;
  VehicleType vehicleType = VehicleType::Other;
  // These are all optional.
  /// What it rams with.
  Ref<VHitColliderSpecial> vHitColliderSpecial;
  /// Where the player can be hit while riding.
  Ref<Object> vHitBoxTransform;
  /// Its own hit zone, which is off while it is ridden.
  Ref<EnemyHitBox> enemyHitBox;
  /// The dragon's.
  Ref<Mountable> mountable;

  void RideOn();
  /// The player's change of state puts the camera and the hit box back.
  void RideOff();

  void UpdateMe() override;

 private:
  void OnWake() override;
  void OnStart() override;
  void SetRiding(bool riding);
  void Watch(Ref<Object> target, bool watching);

  Ref<ZebraSkin> zebraSkin;
  /// As the touch controls last showed it.
  bool isFlying = false;
};

}  // namespace vandrel
