#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace vandrel {

/// The dust, flying bits and fire of something `size` large that falls where `site` stands, turned as that is.
void PlayCollapse(const Object& site, Vec3 size, Color color);
/// Bits that a hit knocks off something of that colour.
void PlayChipping(Vec3 point, Color color);
/// What is left of a building for good: low enough to walk through.
void LeaveRubble(const Object& site, Vec3 size, Color color);

}  // namespace vandrel
