/*
 * Makes the clips that townspeople need beyond walking and fighting, and wires them into the
 * animator. Poses are functions of a phase: waving and dancing are sampled over a whole cycle,
 * while panic and pushing lay an arm pose over a gait. Each state is entered from anywhere when
 * its flag is set, and falls back to "Move" when the flag is cleared.
 */
#include "content/actors/enemies/civilian_clips.h"

#include "content/actors/rig/gait.h"

namespace vandrel {
namespace {

// Only the forearm depends on the phase. With `Wave` between -1 and 1 it swings from 7 to 63
// degrees.
Pose Waving(float phase) {
  return Pose()
      .Turn("Chest", {0, 0, 5})
      .Turn("Head", {0, 0, -8})
      .Turn("Arm.R", {-15, 0, 125})
      .Turn("Forearm.R", {0, 0, 35 + 28 * Wave(phase)});
}

Pose Dancing(float phase) {
  // `point` reaches its limit once `sway` passes two thirds, so the arms hold at each end instead
  // of swinging evenly: a sway of 0.8 gives 1.2, cut to 1.
  const float sway = Wave(phase), point = Clamp(1.5f * sway, -1, 1);
  Pose pose;
  // The hips bob twice in a cycle, once for each side they sway to.
  pose.Shift({0.12f * sway, -0.1f + 0.06f * Wave(2 * phase + 0.25f), 0});
  pose.Turn("Hips", {0, 18 * sway, 10 * sway})
      .Turn("Chest", {0, -25 * sway, -16 * sway})
      .Turn("Head", {10 * Wave(4 * phase), 0, 0});
  // The arms take turns. At `point` 1 the right is at 150 degrees and the left at -20; at -1 they
  // are at 20 and -150.
  pose.Turn("Arm.R", {-25, 0, 85 + 65 * point}).Turn("Forearm.R", {-45 + 40 * point, 0, 0});
  pose.Turn("Arm.L", {-25, 0, -85 + 65 * point}).Turn("Forearm.L", {-45 - 40 * point, 0, 0});
  return pose;
}

void HandsInTheAir(Pose& pose, float phase) {
  pose.Turn("Arm.*", {0, 0, 150}).Turn("Forearm.*", {40, 0, 20 * Wave(2 * phase)}).Turn("Head", {-15, 0, 0});
}

// The phase goes unused; the parameter is there to fit `GaitClip`.
void LeaningOnABar(Pose& pose, float) {
  pose.Turn("Chest", {22, 0, 0}).Turn("Arm.*", {-95, 0, 0}).Turn("Head", {-15, 0, 0});
}

}  // namespace

void AddCivilianClips(AnimatorController& clips, const Skeleton& skeleton) {
  Gait pushing = GaitsOf(skeleton)[0], panic = GaitsOf(skeleton)[2];
  // These are copies, so the skeleton's gaits stay as they are. Without the swing, the arms keep
  // to the overlaid pose.
  pushing.armSwing = panic.armSwing = 0;
  const std::pair<const char*, AnimationClip> states[] = {{"Greet", SampledClip(skeleton, "Greet", 0.5f, Waving)},
                                                          {"Dance", SampledClip(skeleton, "Dance", 1, Dancing)},
                                                          {"Panic", GaitClip(skeleton, panic, HandsInTheAir)},
                                                          {"Push", GaitClip(skeleton, pushing, LeaningOnABar)}};
  for (const auto& [name, clip] : states) {
    // "Move" has to be in the controller already; `EnemyRig::Animate` adds it before it calls
    // this.
    clips.State(name, Share(clip)).To("Move").Unless(name);
    clips.AnyTo(name).If(name);
  }
}

}  // namespace vandrel
