#pragma once

#include "engine/core/scene.h"
#include "world/ending/credit_scroller2.h"

namespace vandrel {

/// The width of the page, in the units of a 1280 x 720 screen.
inline constexpr float kCreditsPageWidth = 540;

/// The credits, hidden until `StartCredit`. The page covers the right of the screen and leaves the rest to the scene;
/// its buttons change the speed and lead to the title.
CreditScroller2& AddCreditsRoll(Scene& scene);

}  // namespace vandrel
