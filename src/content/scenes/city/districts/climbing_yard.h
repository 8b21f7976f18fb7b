#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// The shops that a yard's routes are fixed to, and that take them along when they fall.
struct YardWalls {
  Object& west;
  /// These two have flat roofs.
  Object& northWest;
  Object& northEast;
};

/// Three ways from the yard around `middle` to the roofs: a ladder, a flight of blocks, and ledges.
void AddClimbingYard(Object& root, Vec3 middle, const YardWalls& walls);

}  // namespace vandrel
