#pragma once

namespace vandrel {

/// What the player is doing. Each change reconfigures the player's parts.
enum class VSTATE {
  Normal = 0,
  Ragdoll = 1,
  Ride = 2,
  Grab = 3,
  Human = 4,
  Photo = 5,
  Dead = 6,
};

}  // namespace vandrel
