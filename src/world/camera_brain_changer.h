#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Keeps the cinematic camera on only while it is needed.
class CameraBrainChanger : public UpdateFromEx {
 public:
  static void EnableCameraBrain() {}  // TODO: switch it on and restart its countdown.
};

}  // namespace vandrel
