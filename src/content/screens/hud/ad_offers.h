#pragma once

#include "engine/core/scene.h"
#include "framework/publisher/ads/ad_manager.h"

namespace vandrel {

/// A play scene's `AdManager` with the ad box, the treasure popup and the popup for a failed ad. `AddHud` calls this.
AdManager& AddAdOffers(Scene& scene);

}  // namespace vandrel
