#pragma once

#include <map>

#include "content/actors/rig/skeleton.h"
#include "engine/animation/animation_clip.h"

namespace vandrel {

/// A figure's attitude, as changes from standing at rest. Feet stay planted, the knees bending as needed, unless their
/// leg is turned or sent elsewhere. A name that ends in ".*" means the right side and its mirror image.
///
///     Pose().Shift({0, -0.2f, 0}).Turn("Chest", {20, 0, 0}).Turn("Arm.*", {-90, 0, 10})
///
/// Positive x tips an upright bone forward and swings a hanging one back; positive y turns to the right; positive z
/// swings a hanging bone to the right.
class Pose {
 public:
  /// Adds to the bone's angles.
  Pose& Turn(std::string_view bone, Vec3 degrees);
  /// Moves the hips, in metres.
  Pose& Shift(Vec3 offset);
  /// Sends a hand or a foot to a point in the figure's space, and holds it at `degrees` there.
  Pose& Reach(std::string_view end, Vec3 point, Vec3 degrees = {});
  /// Lets the legs hang from the body instead of staying planted.
  Pose& Airborne();
  Pose Mirrored() const;

  /// Each bone's local rotation.
  std::vector<Quat> Solve(const Skeleton& skeleton) const;
  Vec3 HipsShift() const { return shift; }

 private:
  struct Goal {
    Vec3 point;
    Vec3 degrees;
  };

  Vec3 shift;
  bool airborne = false;
  std::map<std::string, Vec3, std::less<>> turns;
  std::map<std::string, Goal, std::less<>> goals;
};

struct KeyPose {
  float time;
  Pose pose;
};

enum class Playback { Once, Loop };

/// Eases from pose to pose, and lasts until the last. A loop should end on the pose it begins with.
AnimationClip PoseClip(const Skeleton& skeleton, std::string name, const std::vector<KeyPose>& keys,
                       Playback playback = Playback::Once);
/// Samples `poseAt`, whose argument runs from 0 to 1 over the clip.
AnimationClip SampledClip(const Skeleton& skeleton, std::string name, float length,
                          const std::function<Pose(float phase)>& poseAt, Playback playback = Playback::Loop);

/// A sine with a period of 1, for cycles.
inline float Wave(float phase) { return std::sin(phase * 2 * kPi); }

}  // namespace vandrel
