#pragma once

#include "engine/core/mesh.h"

namespace vandrel {

/// Faceted, flat-bottomed clouds scattered around the origin, for `Air::clouds`.
Mesh CloudMesh();

}  // namespace vandrel
