#include "framework/publisher/ads/ad_manager.h"

namespace vandrel {

void AdManager::ShowReward(RewardType) {}  // TODO: offer the ad.

}  // namespace vandrel
