/*
 * Keeps an item's visibility in step with its worn flag, and on waking runs the handler that
 * matches it.
 */
#include "player/equipment/v_equipment.h"

namespace vandrel {

void VEquipment::OnWake() {
  if (IsEquipped) {
    OnEquip();
  } else {
    OnUnequip();
  }
}

void VEquipment::OnEquip() {
  IsEquipped = true;
  object.SetActive(true);
}

void VEquipment::OnUnequip() {
  Use_Finish();
  IsEquipped = false;
  object.SetActive(false);
}

}  // namespace vandrel
