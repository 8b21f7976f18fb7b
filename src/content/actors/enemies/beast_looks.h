#pragma once

#include "content/actors/rig/biped.h"
#include "content/actors/rig/quadruped.h"

namespace vandrel {

// The animals that the police call in. All but the eel are built at their natural size, and scaled up.

QuadrupedLook RiotCowLook();
/// Armoured, with rockets on its flanks.
QuadrupedLook FutureCowLook();
QuadrupedLook MountedPoliceLook();
/// With a water tank on its back.
QuadrupedLook WaterCannonElephantLook();
/// An electric eel that has been issued with legs.
BipedLook EelLook();

}  // namespace vandrel
