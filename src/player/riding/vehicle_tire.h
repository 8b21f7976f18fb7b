#pragma once

#include "framework/update_from_ex.h"
#include "packages/tween/ease.h"

namespace vandrel {

/// Tips the wheels of a flying car over, hubs down.
class VehicleTire : public Component {
 public:
  /// Its object's children when empty.
  Refs<Object> Tires;
  float TargetAngle = -70;
  float duration = 1;
  Ease ease = Ease::InQuad;

  void ChangeTire_SF(bool withTween);
  void ChangeTire_Normal(bool withTween) { ChangeTire_SF(withTween); }
  void ChangeAngle(Object& tire, bool withTween) const;
};

/// Turns the wheels of a two-wheeled scooter and leans its column, by the movement keys.
class SegwayRide : public UpdateFromEx {
 public:
  float tire_speed = 1000;
  Ref<Object> tire_r, tire_l, segwayBody;

  void UpdateMe() override;
};

}  // namespace vandrel
