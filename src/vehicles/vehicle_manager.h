#pragma once

#include <map>

#include "framework/singleton_behaviour.h"
#include "vehicles/vehicle_type.h"

namespace vandrel {

/// What a scene in which things can be ridden needs to know about them.
class VehicleManager : public SingletonSerializedBehaviour<VehicleManager> {
 public:
  /// The drivable copy of each `CityVehicleType`, by its number.
  std::vector<Template> CityVehicleList;
  /// What wheels roll on.
  LayerMask WheelRayMask;
  std::map<VehicleType, float> VehicleCamZs;

  /// How far the camera draws back from something of that kind.
  static float VehicleCamZ(VehicleType type);
};

class VRaceManager : public Component {};

}  // namespace vandrel
