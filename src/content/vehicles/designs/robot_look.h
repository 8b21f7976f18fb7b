#pragma once

#include "content/actors/rig/biped.h"

namespace vandrel {

/// The robot that the player rides, for a cut-scene's cast.
BipedLook RobotLook();

}  // namespace vandrel
