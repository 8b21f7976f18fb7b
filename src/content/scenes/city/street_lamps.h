#pragma once

#include "content/scenes/city/plot.h"

namespace vandrel {

/// A lamp that throws a pool of light at night, for as long as it stands.
void PutStreetLamp(Plot& plot, Vec2 place, float yaw);

}  // namespace vandrel
