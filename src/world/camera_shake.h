#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Shakes the player's camera and keeps it at the chosen distance.
// TODO: the shake and the distance.
class CameraShake : public UpdateFromEx {
 public:
  float cameraDistance = 0;
};

}  // namespace vandrel
