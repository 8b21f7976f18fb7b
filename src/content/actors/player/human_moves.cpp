/*
 * Makes the upright body's animator controller out of poses and gaits worked out in code for the
 * given skeleton. Small helpers each return a clip, and HumanMoves wraps those clips in named
 * states and joins them up. The parameter "Forward" picks both the stride on the ground and how
 * far a roll travels, while "Turn" weighs the additive lean.
 */
#include "content/actors/player/human_moves.h"

#include "content/actors/rig/gait.h"
#include "packages/animal/animal_sounds.h"
#include "player/equipment/wearables.h"
#include "player/v_hitbox.h"

namespace vandrel {
namespace {

/// About 13 m/s, bent double.
const Gait kSprint{"Sprint", 0.36f, 1, 0.17f, 0.5f, {0, 0.5f}, 0.14f, 0.03f, 36, 75, 90};

// Moves the root in a straight line over the clip's length. The clip is taken by value, so the
// caller's copy keeps its root still, which lets one roll serve both on the spot and on the move:
// at speed 9, its 0.55 s carry the body 4.95 forward.
SharedClip Travelling(AnimationClip clip, float speed) {
  clip.rootPosition = {{0, kZero}, {clip.length, kForward * speed * clip.length}};
  return Share(std::move(clip));
}

std::vector<BlendPoint> Strides(const Skeleton& skeleton) {
  // The root travels at the very speed that the gait clip reports, so a planted foot doesn't
  // slide.
  const auto stride = [&](const Gait& gait) {
    const AnimationClip clip = GaitClip(skeleton, gait);
    return Travelling(clip, clip.groundSpeed);
  };
  const auto& [walk, jog, run] = GaitsOf(skeleton);
  return {{0, Share(IdleClip(skeleton))},
          {0.25f, stride(walk)},
          {0.55f, stride(jog)},
          {0.8f, stride(run)},
          {1, stride(kSprint)}};
}

AnimationClip Roll(const Skeleton& skeleton) {
  const auto poseAt = [](float phase) {
    // The turn is over at phase 0.85, which leaves the rest for standing up. The tuck is a sine
    // times three, cut off at 1, so it is full from about phase 0.11 to 0.89 and zero at both
    // ends, where the clip has to meet a standing pose.
    const float turn = SmoothStep(0, 1, phase / 0.85f), tuck = Clamp01(3 * std::sin(phase * kPi));
    // Near 1 only around half a turn. The hips then sink by 0.1 instead of 0.48, as the body is
    // upside down and needs the room below it.
    const float overHead = std::pow(std::sin(turn * kPi), 4.f);
    return Pose()
        .Shift(kUp * tuck * (0.38f * overHead - 0.48f))
        .Turn("Hips", {360 * turn, 0, 0})
        .Turn("Chest", Vec3(50, 0, 0) * tuck)
        .Turn("Neck", Vec3(45, 0, 0) * tuck)
        .Turn("Thigh.*", Vec3(-115, 0, 8) * tuck)
        .Turn("Shin.*", Vec3(130, 0, 0) * tuck)
        .Turn("Arm.*", Vec3(-55, 0, 10) * tuck)
        .Turn("Forearm.*", Vec3(-70, 0, 0) * tuck);
  };
  return SampledClip(skeleton, "Roll", 0.55f, poseAt, Playback::Once);
}

AnimationClip Jump(const Skeleton& skeleton) {
  const Pose stretched = Pose().Turn("Thigh.*", {8, 0, 0}).Turn("Foot.*", {40, 0, 0}).Turn("Arm.*", {-140, 0, 15});
  Pose tucked = Pose().Turn("Chest", {12, 0, 0}).Turn("Arm.*", {-60, 0, 45}).Turn("Forearm.*", {-50, 0, 0});
  tucked.Turn("Thigh.L", {-85, 0, 0}).Turn("Thigh.R", {-35, 0, 0}).Turn("Shin.*", {100, 0, 0});
  const Pose landing = Pose().Turn("Thigh.*", {-25, 0, 5}).Turn("Shin.*", {35, 0, 0}).Turn("Arm.*", {-15, 0, 70});
  // The first pose is keyed twice to hold the stretch for 0.1 s before the legs begin to tuck.
  return PoseClip(skeleton, "Jump", {{0, stretched}, {0.1f, stretched}, {0.38f, tucked}, {0.72f, landing}});
}

/// On one knee and one fist.
AnimationClip HardLanding(const Skeleton& skeleton) {
  Pose down = Pose().Shift(kDown * 0.55f).Turn("Hips", {38, 0, 0}).Turn("Chest", {32, 0, 0});
  down.Reach("Foot.L", {-0.2f, 0.08f, 0.25f}).Reach("Foot.R", {0.15f, 0.14f, -0.4f}, {60, 0, 0});
  down.Reach("Hand.R", {0.22f, 0.13f, 0.45f}).Turn("Arm.L", {50, 0, -45});
  // Copies the crouch and changes only neck and head, so the body stays down until 0.45 s while
  // the face comes up, and then rises to the rest pose by 0.8 s.
  const Pose glaring = Pose(down).Turn("Neck", {-35, 0, 0}).Turn("Head", {-25, 0, 0});
  return PoseClip(skeleton, "Hard Landing", {{0, down}, {0.15f, down}, {0.45f, glaring}, {0.8f, Pose()}});
}

SharedClip Lean(const Skeleton& skeleton, float side) {
  // The factor of -1 or 1 mirrors every angle, so one pose gives both sides.
  const Pose pose = Pose().Airborne().Turn("Chest", Vec3(0, 15, -16) * side).Turn("Head", Vec3(0, 30, 10) * side);
  return Share(PoseClip(skeleton, "Lean", {{0, pose}, {1, pose}}, Playback::Loop));
}

}  // namespace

AnimatorController HumanMoves(const Skeleton& skeleton) {
  constexpr float kRollingSpeed = 9;
  AnimatorController moves;
  moves.Blend("Grounded", "Forward", Strides(skeleton));
  // The deer also stands up with a roll, in which it keeps going only if the stick is pushed.
  const AnimationClip roll = Roll(skeleton);
  StateBuilder rolling = moves.Blend("Roll", "Forward", {{0, Share(roll)}, {1, Travelling(roll, kRollingSpeed)}});
  rolling.Hook<VRollingStateBehavior>().To("Grounded").AtEnd();
  moves.AnyTo("Roll").On("Roll").Fade(0.03f);
  moves.State("Air.Jump", Share(Jump(skeleton))).Hook<DeerJumpBehaviour>(true);
  moves.State("Air.Falling", Share(FallClip(skeleton)));
  moves.State("Air.Hard Landing", Share(HardLanding(skeleton))).Hook<StateSound>(AudioClip::At("Audio/Steps/Land"));
  AddClimbingStates(moves, skeleton);

  moves.AdditiveLayer("Lean");
  // At "Turn" 0 both leans weigh the same and cancel out.
  moves.Blend("Lean", "Turn", {{-1.5f, Lean(skeleton, -1)}, {1.5f, Lean(skeleton, 1)}});
  AddActionLayers(moves, skeleton);
  return moves;
}

}  // namespace vandrel
