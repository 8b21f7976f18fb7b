#pragma once

#include "framework/update_from_ex.h"
#include "player/vstate.h"

namespace vandrel {

/// Holds the player's equipment.
class VEquipChecker : public UpdateFromExSerialized {
 public:
  /// How long "Mount" has been held.
  float pressedTime = 0;

  bool IsEquiped() const { return false; }                // TODO: whether anything is worn.
  bool IsSavedEquipedItemIndex() const { return false; }  // TODO: whether the saved list holds anything.
  void SaveEquip() {}                                     // TODO: save the equipped items.
  void ChangeEquipPosition_ByState(VSTATE state) {}       // TODO: move the items onto that state's body.
  bool GetButtonDown_Attack() { return false; }           // TODO: use every item; answer whether one is a gun.
  void GetButtonUp_Attack() {}                            // TODO: stop using them.
  bool GetButtonDown_Mount() { return false; }            // TODO: pick up what is in reach.
  void GetButton_Mount() {}                               // TODO: take the last item off after a long press.
};

}  // namespace vandrel
