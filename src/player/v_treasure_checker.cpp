/*
 * Follows which chest trigger the player is inside and turns a press into the treasure popup.
 * Entering sets both references but leaving clears only the current one, so TreasureOpen, which
 * works from the last, still finds its chest after the player has stepped away. Each update sets
 * the touch button by the same CanGetTreasure test that the press uses.
 */
#include "player/v_treasure_checker.h"

#include "combat/item_drop_manager.h"
#include "combat/treasure_chest.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "framework/publisher/ads/ad_manager.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "player/vandrel_manager.h"

namespace vandrel {

bool VTreasureChecker::TreasureCheck() {
  if (!CanGetTreasure()) return false;
  AdManager::Instance()->ShowPopupCheck();
  return true;
}

bool VTreasureChecker::CanGetTreasure() const {
  return currentTreasureTriggerObj && VandrelManager::StateIsNormalOrHuman();
}

void VTreasureChecker::TreasureOpen() {
  const Ref<Object> trigger = lastTreasureTriggerObj;
  if (const Ref<ItemDropManager> drops = ItemDropManager::Instance()) {
    drops->DropNewWeapon((trigger ? *trigger : Camera::Main()->object).Position());
  }
  if (trigger) trigger->Parent()->Destroy();
}

void VTreasureChecker::UpdateMe() {
  if (const Ref<TouchButtonManager> buttons = TouchButtonManager::Instance()) {
    buttons->ButtonSetActive_Action(CanGetTreasure(), SubAction::Treasure);
  }
}

void VTreasureChecker::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(TreasureChest::kTriggerTag))
    currentTreasureTriggerObj = lastTreasureTriggerObj = other.object;
}

void VTreasureChecker::OnTriggerExit(Collider& other) {
  // Where two triggers overlap, leaving the first after entering the second must not clear the
  // second.
  if (currentTreasureTriggerObj.Get() == &other.object) currentTreasureTriggerObj = nullptr;
}

}  // namespace vandrel
