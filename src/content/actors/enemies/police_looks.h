#pragma once

#include "content/actors/rig/biped.h"
#include "content/actors/rig/quadruped.h"

namespace vandrel {

/// A sheep on two legs, with cap and baton.
BipedLook SheepOfficerLook();
/// A bear with a police car for a body, and its successor with a turret on the roof.
QuadrupedLook PatrolBearLook();
QuadrupedLook FuturePatrolBearLook();
/// With a pistol in each hand, along the forearm; its successor has a visor and heavier guns.
BipedLook RabbitAgentLook();
BipedLook FutureRabbitAgentLook();

/// For a head's `extras`.
void AddPoliceCap(Model& head);
/// A red and a blue lamp, side by side.
Piece AddLightBar(Model& model, Vec3 center, float width);

}  // namespace vandrel
