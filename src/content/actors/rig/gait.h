#pragma once

#include "content/actors/rig/pose.h"
#include "engine/animation/animator_controller.h"

namespace vandrel {

/// A way of getting along. Lengths are shares of the leg's length, so one gait fits any figure.
struct Gait {
  std::string name;
  /// Seconds for a cycle of a figure with legs of 0.85 m; larger ones take longer.
  float period;
  /// How far a foot travels while it is down, and the share of the cycle for which it is.
  float sweep;
  float duty;
  float lift;
  /// When in the cycle each foot lands: left and right hind (or only), then left and right front.
  std::array<float, 4> landings;
  /// How far the hips sink, and how far they bob about that.
  float crouch = 0;
  float bob = 0;
  /// Degrees by which a biped leans forward, or a quadruped's back rocks.
  float pitch = 0;
  /// Degrees by which a biped's arms swing, and by which its elbows are bent.
  float armSwing = 0;
  float elbow = 0;
};

/// Walk, trot and gallop for a quadruped; walk, jog and run for a biped.
const std::array<Gait, 3>& GaitsOf(const Skeleton& skeleton);

/// Lets a character carry itself its own way in every frame of a clip: a gun held out, a stoop.
using Bearing = std::function<void(Pose&, float phase)>;

/// Its `groundSpeed` is the speed at which the feet do not slide. It sends "Footstep" as each foot lands, with the
/// foot's bone as the argument.
AnimationClip GaitClip(const Skeleton& skeleton, const Gait& gait, const Bearing& bearing = {});
/// Standing: breathing, and glancing about.
AnimationClip IdleClip(const Skeleton& skeleton, const Bearing& bearing = {});
/// Off the ground, on the way up and on the way down.
AnimationClip LeapClip(const Skeleton& skeleton);
AnimationClip FallClip(const Skeleton& skeleton);

/// The idle and the three gaits, each at its own speed in metres a second, for `AnimatorController::Blend`.
std::vector<BlendPoint> GaitBlend(const Skeleton& skeleton, const Bearing& bearing = {});

/// A controller to add to. It starts in "Move", a blend of gaits over "Speed", and is in "Air", a blend over
/// "VerticalSpeed", while "Grounded" (true at first) is false.
AnimatorController Locomotion(const Skeleton& skeleton, const Bearing& bearing = {});

}  // namespace vandrel
