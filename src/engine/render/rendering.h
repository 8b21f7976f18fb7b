#pragma once

#include "engine/core/event.h"

namespace vandrel {

/// What one drawn frame cost, shadows, reflections and widgets included.
struct DrawStats {
  int draws = 0;
  int triangles = 0;
};

namespace Rendering {

/// Raised in each drawn frame after the world, also when there is no camera. The screen is bound at its full size;
/// depth test, face culling, scissor and blending are off, and no vertex array is bound. Leave the scissor off.
Event<>& Overlay();

/// Of the frame being drawn, or else the last one. An overlay adds its own share.
DrawStats& Stats();

}  // namespace Rendering
}  // namespace vandrel
