#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Holds the player's equipment.
class VEquipChecker : public UpdateFromExSerialized {
 public:
  void SaveEquip() {}  // TODO: save the equipped items.
};

}  // namespace vandrel
