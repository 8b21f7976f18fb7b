#pragma once

#include "content/actors/rig/quadruped.h"
#include "vehicles/vehicle_type.h"

namespace vandrel {

class AnimalController;

struct MountPlan {
  VehicleType kind;
  float runSpeed;
  /// How high it jumps, in metres.
  float jump;
  /// Its folder under "Audio/Voices/".
  std::string voice;
};

/// Makes `animal` one that the deer can ride. It tramples what it runs into, and rears and strikes on "Attack".
Body Mount(Object& animal, const QuadrupedLook& look, const MountPlan& plan);

/// A trigger for an attack of the player's, on a new child of `parent`.
Object& AddAttackVolume(Object& parent, std::string name, Vec3 center, Vec3 size);

}  // namespace vandrel
