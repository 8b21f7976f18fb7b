#pragma once

#include <vector>

#include "engine/core/scene.h"

namespace vandrel {

/// Glowing hoops along a lane of the future's flying traffic, `height` above the road, so that the lanes can be seen
/// from the street. They are all one mesh, and have no collider.
void AddSkyLaneHoops(Scene& scene, const std::vector<Vec3>& lane, float height);

}  // namespace vandrel
