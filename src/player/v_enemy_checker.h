#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Notices police near the player.
class VEnemyChecker : public UpdateFromEx {
 public:
  float RemainTime() const { return 0; }  // TODO: the wait that is left since police were last near.
};

}  // namespace vandrel
