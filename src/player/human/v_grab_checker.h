#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Finds and carries what the human form can pick up.
class VGrabChecker : public UpdateFromEx {
 public:
  void GetButtonDown_Human() {}  // TODO: grab what is in reach.
  void GetButtonUp_Human() {}    // TODO: let go.
  void DontGrab() {}             // TODO: cancel the grab.
};

}  // namespace vandrel
