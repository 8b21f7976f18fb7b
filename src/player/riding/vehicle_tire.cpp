/*
 * Turns wheels, either tipping them to a set angle or spinning them by the player's input.
 */
#include "player/riding/vehicle_tire.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/transform_extension.h"
#include "packages/tween/tweens.h"

namespace vandrel {

void VehicleTire::ChangeTire_SF(bool withTween) {
  for (const Ref<Object>& tire : Tires.empty() ? object.Children() : Tires) ChangeAngle(*tire, withTween);
}

void VehicleTire::ChangeAngle(Object& tire, bool withTween) const {
  if (!withTween) return TransformExtension::SetEulerAngleZ(tire, TargetAngle);
  const Vec3 angles = tire.LocalEulerAngles();
  // Only z gets a new value; x and y are passed back as they were read, so the wheel keeps its
  // heading.
  Tweens::LocalRotate(tire, Euler(angles.x, angles.y, TargetAngle), duration).SetEase(ease);
}

void SegwayRide::UpdateMe() {
  constexpr float kLean = 20;
  const float v = Input::Axis("Vertical"), h = Input::Axis("Horizontal");
  // Forward alone turns both wheels alike. With v and h both 1, the left gets 2 * tire_speed and
  // the right 0, as in a turn on the spot of the right wheel.
  tire_l->Rotate(AngleAxis((v + h) * Time::Delta() * tire_speed, kUp));
  tire_r->Rotate(AngleAxis((v - h) * Time::Delta() * tire_speed, kUp));
  // At full forward the middle angle is 90 - 20 = 70, and at full reverse 110.
  segwayBody->SetLocalEulerAngles({-180, 90 - kLean * v, 90});
}

}  // namespace vandrel
