#pragma once

// The smoke, spray and fire of the scenery. Each is a child of what gives it off, and so goes with it.

#include "engine/core/component.h"

namespace vandrel {

/// Puffs that start about `size` across.
void AddSmoke(Object& source, Vec3 localPosition, float size);
void AddSpray(Object& source, Vec3 localPosition);
/// With its smoke and its light.
void AddFlames(Object& source, Vec3 localPosition);

}  // namespace vandrel
