#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Something that the player wears or wields.
// TODO: equipping it.
class VEquipment : public UpdateFromEx {
 public:
  virtual void Use_Start() {}
  virtual void Use_Finish() {}
};

}  // namespace vandrel
