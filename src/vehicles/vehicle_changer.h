#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "vehicles/city_vehicle_type.h"

namespace vandrel {

class Puppet;

/// Lets a traffic vehicle be boarded. It is hidden while the player drives a copy, and comes back as a free body.
class VehicleChanger : public Component {
 public:
  CityVehicleType cityVehicleType = CityVehicleType::Other;
  /// It hovers in the future.
  bool isFlyingCar = false;
  /// Which of the copy's looks is this vehicle's.
  int meshIndex = 0;
  /// The copy, while a ride lasts.
  Ref<Object> newObj;
  /// Where the copy appears. With none it appears where the vehicle is, on its wheels whichever way up that lies.
  Ref<Object> spawnPosition;
  Ref<Puppet> puppet;
  /// Used instead while `puppet` is disabled.
  Ref<Object> spawnPosition2;
  /// Its cut-scene has been shown.
  bool isRidedOnce = false;
  /// Both are given the copy: when it is ready to drive, and just before it goes.
  Event<Object&> boarded, left;

  /// The first ride of the `AKIRA` bike waits for its cut-scene, whose end calls `RideOnly`.
  void Ride();
  void RideOnly();
  void GetOff();
  /// Takes it off its path for good, and leaves it to physics.
  void ActivateRigidbody(bool isGetOff);

 private:
  void OnStart() override;
  /// Answers whether a cut-scene has begun.
  bool AkiraCheck();
  Object& CreateCopy();
  void SetDeer(bool active, Object& rideParent);
  void DeerUpPosition();
  void CargoTruckCheck(Object& copy) const;
};

class VehicleChangerCow : public Component {};

}  // namespace vandrel
