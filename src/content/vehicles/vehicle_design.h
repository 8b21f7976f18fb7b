#pragma once

#include "content/art/model.h"
#include "content/art/palette.h"
#include "engine/core/component.h"
#include "player/v_attack_type.h"
#include "vehicles/city_vehicle_type.h"
#include "vehicles/vehicle_type.h"

namespace vandrel {

/// How a vehicle drives, in terms one can feel. Its springs, torques and forces are worked out from these.
struct Handling {
  /// Metres a second.
  float topSpeed = 24;
  /// Degrees a second.
  float turnRate = 115;
  /// Degrees by which it rolls out of a fast turn; into it when negative.
  float roll = 5;
  float mass = 1000;
  /// The upward kick of a jump, in metres a second.
  float jump = 14;
};

/// Where the springs are.
struct Axles {
  /// From the middle to a wheel.
  float side = 0.8f;
  float front = 1.2f, rear = -1.2f;
  /// Of the wheels that are seen to turn; 0 for a vehicle that has none, or has them in its model.
  float wheelRadius = 0;
};

/// What a design's own parts are added to. Everything under `frame` is placed as the model is.
struct VehicleParts {
  Object& root;
  Object& frame;
  /// It is the drivable copy, not the traffic vehicle.
  bool driven;
  /// Set it to carry the driver on a bone.
  Ref<Object> seatHolder;
};

/// All that makes one kind of vehicle, in traffic and when driven. It stands on its origin and faces +z.
struct VehicleDesign {
  CityVehicleType type;
  VehicleType kind = VehicleType::Car;
  /// Of its solid box.
  Vec3 size;
  /// A second solid box, while it is not being driven.
  Bounds wings;
  /// One look for each.
  std::vector<Color> paints{Palette::White};
  /// Empty for what `parts` draws.
  std::function<void(Model&, Color paint)> model;
  std::function<void(VehicleParts&)> parts;
  Axles axles;
  /// What the driver sits on.
  Vec3 seat;
  /// The driver sticks out of a hatch in a roof this high; 0 for a seat in the open.
  float roof = 0;
  Handling handling;
  VAttackType ram = VAttackType::Car_Tackle;
  /// A loop under "Audio/"; empty for a car's engine. Legs make their own sound.
  std::string engine;
  bool walks = false;
  /// In the future.
  bool flies = false;
  /// The player can wreck it.
  bool breaks = true;
};

/// Registers a design, and with it the templates "Vehicles/Traffic/TYPE" and "Vehicles/Drivable/TYPE".
struct VehicleRecipe {
  explicit VehicleRecipe(VehicleDesign design);
};

/// Throws for a type that has none.
const VehicleDesign& DesignOf(CityVehicleType type);

}  // namespace vandrel
