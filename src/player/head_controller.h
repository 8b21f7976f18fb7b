#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// The deer's body and its stretching neck.
class HeadController : public UpdateFromEx {
 public:
  void TimeScaleChange(bool paused) {}  // TODO: hold the body still during a pause.
};

}  // namespace vandrel
