/*
 * Keeps track of the sea's two battles and picks the music from their two flags. Starting a battle
 * plays its music at once, while each ending goes through DLCBattleEndCheck, which looks at what
 * still runs. OnStart clears both battles, brings in the ship and opens the boxes.
 */
#include "world/sea/dlc_parent.h"

#include "framework/ui/bgm_manager.h"
#include "world/sea/dlc_ship.h"

namespace vandrel {

// Open hides the box and shows the item; Close does the reverse.
void DLCSecretBox::Open() {
  if (box) box->SetActive(false);
  if (item) item->SetActive(true);
}

void DLCSecretBox::Close() {
  if (box) box->SetActive(true);
  if (item) item->SetActive(false);
}

void DLCParent::OnStart() {
  dolphinActive = false;
  if (dolphinParent) dolphinParent->SetActive(false);
  DLCBattleEndCheck();
  tornadeActive = false;
  if (tornadeParent) tornadeParent->SetActive(false);
  DLCBattleEndCheck();
  if (Ship) {
    Ship->object.SetActive(true);
    Ship->Setup();
  }
  for (const Ref<DLCSecretBox>& box : SecretBoxes) {
    if (box) box->Open();
  }
}

void DLCParent::DolphinAcitve(bool active) {
  dolphinActive = active;
  if (dolphinParent) dolphinParent->SetActive(active);
  // The first argument tells whether the other battle is already on.
  active ? BGMManager::PlayDLC(tornadeActive, false) : DLCBattleEndCheck();
}

void DLCParent::TornadeActive(bool active, bool isDead) {
  tornadeActive = active;
  // A dead tornado's object is left as it is, as in DieTornade; DieDolphin hides its own.
  if (!isDead && tornadeParent) tornadeParent->SetActive(active);
  active ? BGMManager::PlayDLC(dolphinActive, false) : DLCBattleEndCheck();
}

void DLCParent::DieDolphin() {
  const Ref<DLCParent> sea = Instance();
  if (!sea) return;
  sea->dolphinActive = false;
  if (sea->dolphinParent) sea->dolphinParent->SetActive(false);
  sea->DLCBattleEndCheck();
}

void DLCParent::DieTornade() {
  const Ref<DLCParent> sea = Instance();
  if (!sea) return;
  sea->tornadeActive = false;
  sea->DLCBattleEndCheck();
}

void DLCParent::DLCBattleEndCheck() {
  // One battle left plays its music again, and none stops it.
  if (dolphinActive && tornadeActive) return;
  dolphinActive || tornadeActive ? BGMManager::PlayDLC(false, true) : BGMManager::StopDLC();
}

}  // namespace vandrel
