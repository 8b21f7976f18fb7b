#pragma once

#include "packages/ik/pose_corrector.h"

namespace vandrel {

/// Turns spine, neck and head toward a target, on top of the animation. It eases in and out, and looks ahead again when
/// the target gets behind its object.
class HeadTracking : public PoseCorrector {
 public:
  struct Bone {
    Ref<Object> bone;
    /// Its part of the whole turn.
    float share = 1;
  };

  /// From the spine up to the head. One that has been taken out from under this object is left alone.
  std::vector<Bone> bones;
  Ref<Object> Target;
  bool active = true;
  /// Degrees from straight ahead: how far it turns, and where it gives up.
  float limitAngle = 70;
  float giveUpAngle = 120;
  float rate = 7;
  float range = kInfinity;

  void OnEnable() override;

 private:
  void CorrectPose() override;
  /// Pitch and yaw from straight ahead.
  Vec2 WantedAngles() const;

  Vec2 angles;
};

}  // namespace vandrel
