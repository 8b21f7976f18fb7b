#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Knows which treasure chest the player stands at.
class VTreasureChecker : public UpdateFromEx {
 public:
  bool GetButtonDown_Mount() { return false; }  // TODO: offer the chest.
};

}  // namespace vandrel
