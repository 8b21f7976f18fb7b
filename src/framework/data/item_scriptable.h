#pragma once

#include "engine/core/template.h"
#include "player/equipment/v_equip_type.h"

namespace vandrel {

class VEquipment;

/// A list of equipment. The player's holder keeps a table of its own and does not read this.
struct ItemScriptable {
  struct VEquipInfo {
    Ref<VEquipment> Equipment;
    Template PickupTemplate;
    VEquipType Type = VEquipType::Other;
  };

  std::vector<VEquipInfo> VEquipments;
};

}  // namespace vandrel
