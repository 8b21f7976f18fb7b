#pragma once

#include "engine/core/object.h"

namespace vandrel {

/// The police chief's giant: a dog riding a figure of a sheep, cows and bears, with a police car in each fist. It
/// waits inactive at `where` until the fight begins; answers the giant, whose parent holds the rest.
Object& AddBossDog(Object& parent, Vec3 where, float yaw);
/// The giant alone, for cut-scenes: no rules, no switches.
Object& AddBossDogFigure(Object& parent, Vec3 where, float yaw);
/// The seated dog, as a prop.
Object& AddSittingDog(Object& parent, Vec3 where, float yaw);
/// A dog that turns on the spot, and spins faster at each hit.
Object& AddDogHologram(Object& parent, Vec3 where);

}  // namespace vandrel
