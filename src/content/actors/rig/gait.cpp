/*
 * Makes walking, standing, leaping and falling clips from a few numbers and sine waves, and joins
 * them into one controller. For each sampled phase from 0 to 1, a gait clip poses the trunk first,
 * then sends each foot round its loop, and last lets the bearing change the result. Each gait clip
 * carries its own ground speed, which becomes its place in the blend.
 */
#include "content/actors/rig/gait.h"

namespace vandrel {
namespace {

constexpr float kUsualLeg = 0.85f;

// The left hind foot lands at 0 in every gait, so that blends between them keep their rhythm.
// clang-format off
const std::array<Gait, 3> kFourLegged = {{
    // name   period sweep  duty   lift   landings                   crouch bob     pitch
    {"Walk",   0.80f, 0.62f, 0.58f, 0.14f, {0, 0.5f,  0.30f, 0.80f}, 0.05f, 0.010f, 0},
    {"Trot",   0.50f, 0.80f, 0.36f, 0.26f, {0, 0.5f,  0.50f, 0.98f}, 0.08f, 0.025f, 0},
    {"Gallop", 0.42f, 1.00f, 0.20f, 0.42f, {0, 0.12f, 0.50f, 0.62f}, 0.12f, 0.060f, 9},
}};
const std::array<Gait, 3> kTwoLegged = {{
    // name period sweep  duty   lift   landings   crouch bob     pitch arms elbow
    {"Walk", 0.95f, 0.80f, 0.56f, 0.12f, {0, 0.5f}, 0.055f, 0.025f, 2,  22, 15},
    {"Jog",  0.66f, 0.92f, 0.34f, 0.28f, {0, 0.5f}, 0.085f, 0.030f, 9,  35, 70},
    {"Run",  0.52f, 1.00f, 0.22f, 0.45f, {0, 0.5f}, 0.110f, 0.040f, 17, 55, 85},
}};
// clang-format on

/// Sends one foot round its loop: back along the ground at an even speed, then forward through the air.
void PlaceFoot(Pose& pose, const Skeleton::Bone& foot, const Gait& gait, float leg, float sinceLanding) {
  const float sweep = gait.sweep * leg;
  if (sinceLanding < gait.duty) {
    // Runs from half a sweep ahead at landing to half a sweep behind at lift-off, in proportion to
    // time, so the planted foot matches the steady `groundSpeed`.
    pose.Reach(foot.name, foot.position + kForward * sweep * (0.5f - sinceLanding / gait.duty));
    return;
  }
  const float swing = InverseLerp(gait.duty, 1, sinceLanding), arc = std::sin(swing * kPi);
  // A running foot is flung out behind after it leaves the ground, and reaches out ahead before it lands.
  const float fling = Max(0, 0.55f - gait.duty) * -Wave(swing);
  // Rounding can take the sine just below zero at the end of the swing, and the square root would
  // then give NaN. The lift is 0 at both ends, where the foot meets the ground.
  const Vec3 offset{0, gait.lift * leg * std::sqrt(Max(0, arc)) * (1.15f - 0.4f * swing),
                    sweep * (SmoothStep(-0.5f, 0.5f, swing) + fling)};
  // The foot's pitch is 0 at both ends of the swing; halfway through a run's it is 1 * 0.5 * 0.45
  // * 300 = 67.5 degrees.
  pose.Reach(foot.name, foot.position + offset, {arc * (1 - swing) * gait.lift * 300, 0, 0});
}

void CarryQuadruped(Pose& pose, const Gait& gait, float leg, float phase) {
  // A gallop rises once a cycle, the other gaits twice, and those are lowest with a foot halfway
  // through its stance: at phase duty / 2 the wave is at its peak and the sign turns it down.
  const float beat = gait.pitch > 0 ? Wave(phase - 0.1f) : -Wave(2 * phase - gait.duty + 0.25f);
  const float rock = -gait.pitch * Wave(phase + 0.1f);
  pose.Shift(kUp * leg * (gait.bob * beat - gait.crouch));
  pose.Turn("Hips", {rock, 0, 0}).Turn("Chest", {-rock * 0.6f, 0, 0});
  pose.Turn("Neck", {gait.crouch * 140 - rock + 3 * beat, 0, 0}).Turn("Head", {-gait.crouch * 130 + rock * 0.5f, 0, 0});
  pose.Turn("Tail", {gait.pitch * 4 + 10 * beat, 12 * Wave(phase), 0});
}

void CarryBiped(Pose& pose, const Gait& gait, float leg, float phase) {
  // A walker is highest over the planted foot; a runner is lowest there.
  const float overFoot = Wave(2 * phase - gait.duty + 0.25f), stride = Wave(phase + 0.3f);
  pose.Shift(kUp * leg * (gait.bob * (gait.duty > 0.5f ? overFoot : -overFoot) - gait.crouch));
  pose.Turn("Hips", {gait.pitch * 0.5f, 6 * stride, 0}).Turn("Chest", {gait.pitch * 0.5f, -13 * stride, 0});
  pose.Turn("Head", {-gait.pitch * 0.7f, 7 * stride, 0}).Turn("Tail", {8 * overFoot, 15 * stride, 0});
  // At phase 0 the left foot lands ahead and `stride` is about 0.95, which swings the left arm
  // back and the right one forward.
  pose.Turn("Arm.L", {gait.armSwing * stride, 0, 0}).Turn("Arm.R", {-gait.armSwing * stride, 0, 0});
  pose.Turn("Forearm.*", {-gait.elbow, 0, 0});
}

}  // namespace

const std::array<Gait, 3>& GaitsOf(const Skeleton& skeleton) {
  return skeleton.IsQuadruped() ? kFourLegged : kTwoLegged;
}

AnimationClip GaitClip(const Skeleton& skeleton, const Gait& gait, const Bearing& bearing) {
  // The period grows with the square root of the leg's length: on legs of 0.425 m a biped's walk
  // takes 0.95 * 0.71 = 0.67 s.
  const float leg = skeleton.LegLength(), period = gait.period * std::sqrt(leg / kUsualLeg);
  const size_t legs = skeleton.IsQuadruped() ? 4 : 2;
  const auto foot = [&](size_t i) -> const Skeleton::Bone& { return skeleton.bones[skeleton.chains[i].end]; };

  AnimationClip clip = SampledClip(skeleton, gait.name, period, [&](float phase) {
    Pose pose;
    (legs == 4 ? CarryQuadruped : CarryBiped)(pose, gait, leg, phase);
    for (size_t i = 0; i < legs; ++i) PlaceFoot(pose, foot(i), gait, leg, Repeat(phase - gait.landings[i], 1));
    // Comes after the feet, so a bearing's `Reach` replaces a foot's goal, while its `Turn` adds
    // to the gait's angles.
    if (bearing) bearing(pose, phase);
    return pose;
  });
  // A foot covers its sweep in the time it is down. For a biped's walk on 0.85 m legs that is 0.68
  // / (0.56 * 0.95), about 1.28 m/s.
  clip.groundSpeed = gait.sweep * leg / (gait.duty * period);
  for (size_t i = 0; i < legs; ++i) clip.events.push_back({gait.landings[i] * period, "Footstep", foot(i).name});
  return clip;
}

AnimationClip IdleClip(const Skeleton& skeleton, const Bearing& bearing) {
  return SampledClip(skeleton, "Idle", 5, [&](float phase) {
    // Squaring with the sign kept, doubling and clamping makes the glance linger at each side.
    // Whole multiples of the phase let the loop close.
    const float breath = Wave(2 * phase), glance = Clamp(2 * Wave(phase) * std::abs(Wave(phase)), -1, 1);
    Pose pose;
    pose.Shift(kUp * skeleton.LegLength() * 0.007f * (breath - 1.5f)).Turn("Chest", {-breath, 0, 0});
    pose.Turn("Neck", {2 * breath, 5 * glance, 0}).Turn("Head", {0, 9 * glance, 2 * glance});
    pose.Turn("Tail", {0, 22 * Wave(8 * phase) * Max(0, Wave(phase + 0.3f) * 2 - 1), 0});
    if (!skeleton.IsQuadruped()) pose.Turn("Arm.*", {2, 0, 1.5f * breath}).Turn("Forearm.*", {-10 - 2 * breath, 0, 0});
    if (bearing) bearing(pose, phase);
    return pose;
  });
}

AnimationClip LeapClip(const Skeleton& skeleton) {
  Pose pose;
  if (skeleton.IsQuadruped()) {
    pose.Turn("Hips", {-18, 0, 0}).Turn("Neck", {14, 0, 0}).Turn("Tail", {40, 0, 0});
    pose.Turn("Arm.*", {-60, 0, 0})
        .Turn("Forearm.*", {105, 0, 0})
        .Turn("Thigh.*", {48, 0, 0})
        .Turn("Foot.*", {35, 0, 0});
  } else {
    pose.Turn("Thigh.L", {-65, 0, 0}).Turn("Shin.L", {85, 0, 0}).Turn("Thigh.R", {18, 0, 0}).Turn("Shin.R", {30, 0, 0});
    pose.Turn("Arm.L", {40, 0, -15}).Turn("Arm.R", {-95, 0, 10}).Turn("Forearm.*", {-55, 0, 0});
  }
  return PoseClip(skeleton, "Leap", {{0, pose}, {0.7f, pose}}, Playback::Loop);
}

AnimationClip FallClip(const Skeleton& skeleton) {
  return SampledClip(skeleton, "Fall", 0.7f, [&](float phase) {
    const float paddle = 12 * Wave(phase);
    Pose pose;
    if (skeleton.IsQuadruped()) {
      pose.Turn("Hips", {12, 0, 0}).Turn("Neck", {-14, 0, 0}).Turn("Tail", {55, 0, 0});
      pose.Turn("Arm.*", {-38, 0, 5})
          .Turn("Forearm.*", {18, 0, 0})
          .Turn("Thigh.*", {18, 0, 5})
          .Turn("Shin.*", {-50, 0, 0});
    } else {
      pose.Turn("Chest", {8, 0, 0}).Turn("Arm.*", {-15, 0, 75}).Turn("Forearm.*", {-30, 0, 0});
      pose.Turn("Thigh.*", {-25, 0, 6}).Turn("Shin.*", {35, 0, 0});
    }
    // Adds to the angles set above and moves diagonal limbs together: the left arm with the right
    // thigh, against the other two.
    for (const char* limb : {"Arm.L", "Thigh.R"})
      pose.Turn(limb, {paddle, 0, 0}).Turn(OtherSide(limb), {-paddle, 0, 0});
    return pose;
  });
}

std::vector<BlendPoint> GaitBlend(const Skeleton& skeleton, const Bearing& bearing) {
  std::vector<BlendPoint> points{{0, Share(IdleClip(skeleton, bearing))}};
  for (const Gait& gait : GaitsOf(skeleton)) {
    const SharedClip clip = Share(GaitClip(skeleton, gait, bearing));
    points.push_back({clip->groundSpeed, clip});
  }
  return points;
}

AnimatorController Locomotion(const Skeleton& skeleton, const Bearing& bearing) {
  AnimatorController moves;
  moves.Parameter("Grounded", ParameterType::Bool, 1);
  moves.Blend("Move", "Speed", GaitBlend(skeleton, bearing)).InStep().To("Air").Unless("Grounded").Fade(0.1f);
  // The airborne clips take no bearing, so a figure's own way of carrying itself shapes only
  // "Move".
  moves.Blend("Air", "VerticalSpeed", {{-5, Share(FallClip(skeleton))}, {3, Share(LeapClip(skeleton))}})
      .To("Move")
      .If("Grounded")
      .Fade(0.12f);
  return moves;
}

}  // namespace vandrel
