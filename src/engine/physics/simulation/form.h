#pragma once

#include "engine/core/mesh.h"

namespace vandrel::physics {

/// A collider's shape in metres, about its centre.
struct Form {
  enum class Kind { Box, Round, Hull, Triangles };

  Kind kind = Kind::Box;
  /// Half the size of a box; or, for a sphere or capsule, the way along one axis to the centre of an end.
  Vec3 extents;
  float radius = 0;
  const Mesh* mesh = nullptr;
  Vec3 meshScale = kOne;
};

}  // namespace vandrel::physics
