#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Throws the deer through the air: when a hit asks for it, and when traffic runs into it.
class VBlowOff : public UpdateFromEx {
 public:
  VBlowOff() : UpdateFromEx(UpdateOrder::Static) {}

  /// The least game time between two throws.
  float invincibleTime = 1;

  /// Up, and away from `hitPos`.
  void BlowOff(Vec3 hitPos);

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine Throw(Vec3 hitPos);

  float lastBlowOffTime = -kInfinity;
};

}  // namespace vandrel
