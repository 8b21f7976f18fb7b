#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// The dog boss's body.
// TODO: the fight.
class BossDog : public UpdateFromEx {
 public:
  enum class ArmSTATE { Normal = 0, CarBroken = 1, ArmBroken = 2 };

  ArmSTATE ArmSTATE_R = ArmSTATE::Normal;
  ArmSTATE ArmSTATE_L = ArmSTATE::Normal;
};

}  // namespace vandrel
