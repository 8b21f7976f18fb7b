#pragma once

#include "engine/core/event.h"

namespace vandrel {

class Camera;

/// What one drawn frame cost, shadows, reflections and widgets included.
struct DrawStats {
  int draws = 0;
  int triangles = 0;
};

namespace Rendering {

/// Raised in each drawn frame after the world, also when there is no camera. The screen is bound at its full size;
/// depth test, face culling, scissor and blending are off, and no vertex array is bound. Leave the scissor off.
Event<>& Overlay();

/// Raised at the end of each camera's picture, in the same state but with that camera's viewport and depth buffer
/// bound.
Event<Camera&>& WorldOverlay();

/// Of the frame being drawn, or else the last one. An overlay adds its own share.
DrawStats& Stats();

/// Shows the world through `camera`, enabled or not, in place of the cameras that draw to the screen. Null ends that.
void SetSpectator(Ref<Camera> camera);

}  // namespace Rendering
}  // namespace vandrel
