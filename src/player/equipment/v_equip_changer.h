#pragma once

#include "framework/update_from_ex.h"
#include "player/equipment/v_equip_type.h"

namespace vandrel {

/// On the trigger of a pickup lying in the world, whose object carries the tag "EquipTrigger" and is a child of the
/// pickup's body: taking the pickup destroys that body.
class VEquipChanger : public UpdateFromEx {
 public:
  VEquipChanger() : UpdateFromEx(UpdateOrder::Static) {}

  VEquipType EquipType = VEquipType::Other;
};

}  // namespace vandrel
