/*
 * Switches the debug flag, its panel, its toggle and the player's two cheats together.
 */
#include "framework/ui/debug/debug_manager.h"

#include "player/vandrel_manager.h"

namespace vandrel {

void DebugManager::DebugActive(bool active) {
  DebugMode = active;
  debugPanel->SetActive(active);
  // Silent, so the toggle reports no change back.
  if (debugToggle) debugToggle->SetOnSilently(active);
  if (const auto player = VandrelManager::Instance()) player->IsMaxPower = player->IsNoDamage = active;
}

}  // namespace vandrel
