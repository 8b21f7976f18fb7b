/*
 * Eases a pitch and a yaw toward the target and spreads that turn over the bones. When the target
 * is missing, too far or too far behind, the wanted angles are zero, so the head eases back
 * instead of snapping.
 */
#include "packages/ik/head_tracking.h"

namespace vandrel {

void HeadTracking::OnEnable() {
  angles = {};
  PoseCorrector::OnEnable();
}

Vec2 HeadTracking::WantedAngles() const {
  if (!active || !Target || Distance(Target->Position(), object.Position()) > range) return {};
  const Vec3 way = object.InverseTransformDirection(Target->Position() - bones.back().bone->Position());
  if (Angle(way, kForward) > giveUpAngle) return {};
  return ClampLength(Vec2(-std::atan2(way.y, Length(Flat(way))) * kRadToDeg, Yaw(way)), limitAngle);
}

void HeadTracking::CorrectPose() {
  constexpr float kUnnoticed = 0.05f;
  if (bones.empty() || !bones.back().bone) return;
  angles = Lerp(angles, WantedAngles(), Damping(rate, Time::Delta()));
  if (Length(angles) < kUnnoticed) return;
  // Turns a rotation about the object's own axes into one about the world's.
  const Quat whole = object.Rotation() * Euler(angles.x, angles.y, 0) * Inverse(object.Rotation());
  for (const auto& [bone, share] : bones) {
    if (bone && bone->IsChildOf(object)) TurnBone(*bone, Slerp(Quat(), whole, share));
  }
}

}  // namespace vandrel
