// The climbing clips. Their root motion is what moves the climber. None travels in its first moments, while it is
// fading in and the body is being put in place, nor in its last tenth, when its ability has already ended.

#include "content/actors/player/human_moves.h"
#include "packages/animal/animal_sounds.h"

namespace vandrel {
namespace {

// The phase at which root motion is complete, just before the last tenth begins. Move holds the
// final pose from here to the clip's end.
constexpr float kArrived = 0.88f;
constexpr Vec3 kFlatOnTop{-90, 0, 0};
constexpr Vec3 kToesUp{-35, 0, 0};
/// The right hand and foot. The hands are drawn in a little when they take hold.
constexpr Vec3 kBracedGrip{0.36f, kGripHeight, 0.28f};
// Differs from the braced grip only in its reach, so passing between the two holds moves the hands
// neither sideways nor up.
constexpr Vec3 kHangGrip{0.36f, kGripHeight, kHangReach};
constexpr Vec3 kFoothold{0.13f, 0.16f, 0.38f};
// Makes a left-hand point of a right-hand one: the foothold {0.13, 0.16, 0.38} becomes {-0.13,
// 0.16, 0.38}.
constexpr Vec3 kMirror{-1, 1, 1};

Pose LookingUp(float sink) { return Pose().Shift(kDown * sink).Turn("Neck", {-18, 0, 0}).Turn("Head", {-22, 0, 0}); }

// Only the body sinks with `sag`, as the hands and feet have fixed targets. A negative value lifts
// it: -0.12 leaves a sink of 0.16 instead of 0.28.
Pose Braced(float sag = 0) {
  return LookingUp(0.28f + sag).Reach("Hand.*", kBracedGrip, kFlatOnTop).Reach("Foot.*", kFoothold, kToesUp);
}

/// With the legs swung forward by that many degrees.
Pose Hanging(float swing = 0) {
  // The feet get no target here, so the legs follow the joint angles alone. A negative swing takes
  // them back: -20 gives the thighs a pitch of 14.
  Pose pose = LookingUp(0.35f).Reach("Hand.*", kHangGrip, kFlatOnTop);
  return pose.Turn("Thigh.*", {-6 - swing, 0, 2}).Turn("Shin.*", {16, 0, 0}).Turn("Foot.*", {30, 0, 0});
}

Pose Holding(bool braced) { return braced ? Braced() : Hanging(); }
// Poses are written for the right and mirrored only when `side` is below zero.
Pose Toward(float side, const Pose& toTheRight) { return side < 0 ? toTheRight.Mirrored() : toTheRight; }

Pose LettingGo() { return Pose().Turn("Arm.*", {-140, 0, 25}).Turn("Thigh.*", {-25, 0, 5}).Turn("Shin.*", {40, 0, 0}); }

/// Where a limb is on its way round: `along` runs from 0.5 back to -0.5 while it holds, and it lifts to return.
struct Stroke {
  // The share of a cycle in which a limb holds. It must be over a half: two hands half a cycle
  // apart then overlap, both holding for a tenth of the cycle at each change, and the climber is
  // never without a grip.
  static constexpr float kDuty = 0.6f;
  float along;
  float lift = 0;

  explicit Stroke(float phase) {
    // Callers add offsets that take the phase past 1.
    phase = Repeat(phase, 1);
    // Has to stay 0 throughout the hold, or the limb would lift while it should be gripping.
    const float swing = InverseLerp(kDuty, 1, phase);
    // The hold is linear to match a root moving at an even speed, and the return is eased. At
    // phase 0.3 `along` is 0. At 0.6 it reaches -0.5, where the return takes over, and at 0.8 it
    // is 0 again with the lift at its full 1.
    along = phase < kDuty ? 0.5f - phase / kDuty : SmoothStep(-0.5f, 0.5f, swing);
    lift = std::sin(swing * kPi);
  }
};

/// Hand over hand at `velocity`. A limb that is holding stays still in the world.
SharedClip Clamber(const Skeleton& skeleton, const Pose& base, Vec3 velocity, float period, Vec3 grip, Vec3 gripLift,
                   std::optional<Vec3> foothold) {
  // How far the root travels during one hold. `along` falls by exactly 1 in that time, so the limb
  // moves back as fast as the body moves on. On a ladder that is 2.2 * 0.36 * 0.6, about 0.475 m.
  const Vec3 sweep = velocity * period * Stroke::kDuty;
  AnimationClip clip = SampledClip(skeleton, "Clamber", period, [&](float phase) {
    // The head looks toward sideways travel. Straight up or down, x is 0 and it stays as the base
    // pose has it.
    Pose pose = Pose(base).Turn("Hips", {0, 0, 5 * Wave(phase)}).Turn("Head", {0, 35 * Normalized(velocity).x, 0});
    for (const bool left : {false, true}) {
      // The left foot's offsets add up to a whole cycle, so it moves with the right hand, and the
      // right foot with the left hand.
      const Stroke hand(phase + left * 0.5f), foot(phase + left * 0.5f + 0.5f);
      const Vec3 side = left ? kMirror : kOne;
      // The grip is mirrored for the left hand but the sweep is not, since both hands go the same
      // way.
      pose.Reach(left ? "Hand.L" : "Hand.R", grip * side + sweep * hand.along + gripLift * hand.lift, kFlatOnTop);
      // Without a foothold the legs keep the base pose, as they do when hanging.
      if (!foothold) continue;
      pose.Reach(left ? "Foot.L" : "Foot.R", *foothold * side + sweep * foot.along + kBack * 0.1f * foot.lift, kToesUp);
    }
    return pose;
  });
  // Two keys give the even speed that the holding limbs are matched to. Changing this to an eased
  // path would make the hands slide.
  clip.rootPosition = {{0, kZero}, {period, velocity * period}};
  return Share(std::move(clip));
}

SharedClip Breathing(const Skeleton& skeleton, const Pose& in, const Pose& out) {
  return Share(PoseClip(skeleton, "Hold", {{0, out}, {0.8f, in}, {1.6f, out}}, Playback::Loop));
}

/// Over "Horizontal", which a jump press doubles. The speeds take it round an outer corner in the time it is given.
std::vector<BlendPoint> Shimmies(const Skeleton& skeleton, bool braced) {
  // Speed is in metres a second at a blend value of 1. Dividing the period by the size of `at`
  // keeps the length of a cycle's travel: braced, 1 m/s for 0.45 s and 2 m/s for 0.225 s both
  // cover 0.45 m, so a doubled press gives quicker hands and not a longer reach.
  const float speed = braced ? 1 : 0.55f, period = braced ? 0.45f : 0.7f;
  const auto shimmy = [&](float at) -> BlendPoint {
    return {at, Clamber(skeleton, Holding(braced), kRight * speed * at, period / std::abs(at),
                        braced ? kBracedGrip : kHangGrip, kUp * 0.06f, braced ? kFoothold : std::optional<Vec3>())};
  };
  const SharedClip idle = Breathing(skeleton, braced ? Braced(-0.025f) : Hanging(7), Holding(braced));
  // The middle point is a clip of its own, because shimmy(0) would divide by zero.
  return {shimmy(-2), shimmy(-1), {0, idle}, shimmy(1), shimmy(2)};
}

std::vector<BlendPoint> Rungs(const Skeleton& skeleton) {
  constexpr float kSpeed = 2.2f, kPeriod = 0.36f;
  constexpr Vec3 kGrip{0.2f, 1.32f, 0.3f}, kRung{0.12f, 0.3f, 0.26f};
  const Pose still = LookingUp(0.04f).Reach("Hand.*", kGrip, kFlatOnTop).Reach("Foot.*", kRung, kToesUp);
  const auto climb = [&](float at) -> BlendPoint {
    // The hands come away from the ladder as they return, and so clear the rungs. For climbing
    // down, only the velocity changes sign.
    return {at, Clamber(skeleton, still, kUp * kSpeed * at, kPeriod, kGrip, kBack * 0.08f, kRung)};
  };
  return {climb(-1), {0, Breathing(skeleton, Pose(still).Shift(kUp * 0.015f), still)}, climb(1)};
}

/// Getting onto a top.
struct Mantle {
  float seconds;
  /// The edge, from where the feet start.
  float height, distance;
  /// Where the right foot starts, and how far the hips hang.
  Vec3 foot;
  // Together with `foot`, it should match the pose the climber comes from, or the first frame
  // jumps.
  float sink;

  /// A little above the top, since the body follows the clip only to within a frame.
  Vec3 End() const { return {0, height + 0.08f, distance + 0.5f}; }
  // The rise starts well before the move forward, so that the body clears the edge first. For a
  // height of 1.5 and a distance of 0.3 the end is {0, 1.58, 0.8}, and at phase 0.45 the root is
  // about 0.81 m up and has not yet gone forward.
  Vec3 RootAt(float phase) const {
    return End() * Vec3(0, SmoothStep(0, 1, InverseLerp(0.17f, 0.72f, phase)),
                        SmoothStep(0, 1, InverseLerp(0.45f, kArrived, phase)));
  }

  Pose PoseAt(float phase) const {
    const Keys<float> crouch({{0, sink}, {0.45f, 0.42f}, {0.68f, 0.55f}, {0.97f, 0.03f}}, KeyBlend::Smooth);
    const Keys<float> lean({{0.15f, 0}, {0.55f, 42}, {0.7f, 42}, {0.97f, 0}}, KeyBlend::Smooth);
    const Vec3 standing{0.11f, 0.08f, 0}, trailing{0.11f, -0.05f, -0.05f};
    // The right foot leads and is planted at 0.75, while the left follows and lands at 0.88. Both
    // paths are written for the right side, and the left one is mirrored when it is used.
    const Keys<Vec3> leading({{0.15f, foot}, {0.4f, trailing}, {0.6f, {0.28f, 0.3f, 0.15f}}, {0.75f, standing}});
    const Keys<Vec3> following({{0.25f, foot}, {0.5f, trailing}, {0.7f, {0.11f, 0.1f, -0.3f}}, {0.88f, standing}});
    // The hands keep to the edge until 0.62, then ease down to the sides by 0.9.
    const float release = SmoothStep(0, 1, InverseLerp(0.62f, 0.9f, phase));
    // Pose targets are relative to the root, so its travel is taken off to keep the hands still on
    // the edge as the body rises past them.
    const Vec3 planted = Vec3(0.28f, height + 0.04f, distance) - RootAt(phase);
    return Pose()
        .Shift(kDown * crouch.At(phase))
        .Turn("Hips", {lean.At(phase), 0, 0})
        .Turn("Chest", {lean.At(phase) * 0.6f, 0, 0})
        .Turn("Head", {-lean.At(phase), 0, 0})
        .Reach("Hand.*", Lerp(planted, {0.35f, 0.78f, 0.05f}, release), kFlatOnTop * (1 - release))
        .Reach("Foot.R", leading.At(phase))
        .Reach("Foot.L", following.At(phase) * kMirror);
  }

  AnimationClip Clip(const Skeleton& skeleton) const {
    AnimationClip clip = SampledClip(
        skeleton, "Mantle", seconds, [this](float phase) { return PoseAt(phase); }, Playback::Once);
    // Root keys share the times of the sampled hip keys, so body and root change together and the
    // hands do not drift. Without position keys on the hips the clip would have no root motion.
    for (const auto& key : clip.Bone("Hips").position.keys) clip.rootPosition.Add(key.time, RootAt(key.time / seconds));
    return clip;
  }
};

/// A pose, and where the root is, at a share of a clip's length.
struct Beat {
  float phase;
  Pose pose;
  // Measured from the clip's start, not from the beat before. A beat that leaves it out puts the
  // root back at the start, so later beats must repeat what has been travelled.
  Vec3 root;
  float yaw = 0;
};

// Needs at least one beat, with phases in rising order. Travel begins only after the last beat
// whose root is still at zero.
SharedClip Move(const Skeleton& skeleton, float seconds, const std::vector<Beat>& beats) {
  std::vector<KeyPose> keys;
  for (const Beat& beat : beats) keys.push_back({beat.phase * seconds, beat.pose});
  // Without this key the clip would end at its last beat. For a 0.75 s jump that is 0.66 s, and
  // the pose is then held for the other 0.09 s.
  if (beats.back().phase < 1) keys.push_back({seconds, beats.back().pose});
  AnimationClip clip = PoseClip(skeleton, "Climb", keys);
  for (const Beat& beat : beats) {
    clip.rootPosition.Add(beat.phase * seconds, beat.root);
    clip.rootYaw.Add(beat.phase * seconds, beat.yaw);
  }
  return Share(std::move(clip));
}

/// Braced, with the right hand held out.
Pose Peering() {
  return Braced().Turn("Chest", {0, 25, -10}).Turn("Head", {15, 55, 0}).Reach("Hand.R", {0.85f, 1.3f, 0}, {0, 0, 100});
}

void AddHolds(AnimatorController& moves, const Skeleton& skeleton) {
  // The jolt comes half way, at 0.2 s, and goes past the resting pose so that the weight is felt
  // before the body settles.
  const auto addCatch = [&](std::string name, const Pose& first, const Pose& jolt, const Pose& last) {
    moves.State(std::move(name), Move(skeleton, 0.4f, {{0, first}, {0.5f, jolt}, {1, last}}))
        .Hook<StateSound>(AudioClip::At("Audio/Steps/Hoof1"));
  };
  addCatch("Climb.Brace From Down", Hanging(), Braced(-0.12f), Braced());
  // Caught from above, the body starts high with a sink of 0.08, drops to 0.36 and settles at
  // 0.28.
  addCatch("Climb.Brace From Top", Braced(-0.2f), Braced(0.08f), Braced());
  addCatch("Climb.Begin Hang", Hanging(-20), Hanging(35), Hanging());
  moves.Blend("Climb.Braced", "Horizontal", Shimmies(skeleton, true));
  moves.Blend("Climb.Hanging", "Horizontal", Shimmies(skeleton, false));
  // The legs swing well forward on the way to the wall, to bring the feet to their footholds.
  moves.State("Climb.Hang to Braced", Move(skeleton, 0.35f, {{0, Hanging()}, {0.4f, Hanging(45)}, {1, Braced()}}));
  moves.State("Climb.Braced to Hang", Move(skeleton, 0.35f, {{0, Braced()}, {0.6f, Hanging(-15)}, {1, Hanging()}}));
  const auto peer = [&](float side) -> BlendPoint {
    return {side, Breathing(skeleton, Toward(side, Peering().Shift(kUp * 0.02f)), Toward(side, Peering()))};
  };
  moves.Blend("Climb.LookToJump", "Horizontal", {peer(-1), peer(1)});
  moves.Blend("Climb.Ladder", "Forward", Rungs(skeleton));
}

// `side` is -1 or 1. It scales the sideways travel as well as choosing the mirror and the name, so
// another size would change the distances.
void AddSideMoves(AnimatorController& moves, const Skeleton& skeleton, float side) {
  const char* way = side > 0 ? "Right" : "Left";
  for (const bool braced : {true, false}) {
    const Pose reaching = Toward(side, Holding(braced).Reach("Hand.R", {0.55f, kGripHeight, 0.1f}, kFlatOnTop));
    moves.State(fmt::format("Climb.{} Turn {}", braced ? "Braced" : "Hang", way),
                Move(skeleton, braced ? 0.55f : 0.7f,
                     {{0, Holding(braced)}, {0.3f, reaching}, {kArrived, Holding(braced), {0.33f * side, 0, 0.1f}}}));
  }
  const Pose flying = Toward(side, LettingGo().Turn("Hips", {0, 0, -28}).Turn("Head", {0, 45, 0}));
  // Leaves from a braced hold and always ends hanging, 1.25 m to the side. The root stays put
  // until the crouch at 0.28 is over, then rises 0.18 m for the flight and comes down to 0.02 m.
  moves.State(fmt::format("Climb.Jump {}", way), Move(skeleton, 0.75f,
                                                      {{0, Braced()},
                                                       {0.28f, Toward(side, Braced(0.08f).Turn("Hips", {0, 0, 14}))},
                                                       {0.48f, flying, {0.45f * side, 0.18f, 0}},
                                                       {0.68f, flying, {0.88f * side, 0.18f, 0}},
                                                       {kArrived, Hanging(), {1.25f * side, 0.02f, 0}}}));
}

void AddWaysOff(AnimatorController& moves, const Skeleton& skeleton) {
  // Far enough that the same ledge is not caught again.
  constexpr Vec3 kOutOfReach{0, -0.65f, 0};
  for (const bool braced : {true, false}) {
    // The hands open by phase 0.4 with the root still in place, and the drop comes after that.
    moves.State(
        braced ? "Climb.Drop from braced" : "Climb.Drop from Hang",
        Move(skeleton, 0.4f, {{0, Holding(braced)}, {0.4f, LettingGo()}, {kArrived, LettingGo(), kOutOfReach}}));
  }
  // The foothold and the sink of 0.28 are those of Braced(), so the climb starts from that pose.
  moves.State("Climb.Brace Climb Up", Share(Mantle{1.05f, 1.5f, 0.3f, kFoothold, 0.28f}.Clip(skeleton)));
  // The sink of 0.35 is that of Hanging(), and the feet start below the root because nothing
  // supports them.
  moves.State("Climb.Hang Climb Up", Share(Mantle{1.35f, 1.5f, 0.3f, {0.11f, -0.25f, 0}, 0.35f}.Clip(skeleton)));
  const Pose stretched = LookingUp(0).Airborne().Turn("Arm.*", {-165, 0, 8}).Turn("Foot.*", {40, 0, 0});
  moves.State("Climb.Hop Up", Move(skeleton, 0.65f,
                                   {{0, Braced()},
                                    {0.32f, Braced(0.08f)},
                                    {0.58f, stretched, kUp * 0.55f},
                                    {kArrived, Hanging(), kUp * 0.78f}}));
  // Travel is in the frame of the start, so z keeps falling after the body has turned. The last
  // beat repeats the yaw of 180, or the climber would turn back in the air.
  moves.State("Climb.Brace Jump Back", Move(skeleton, 0.75f,
                                            {{0, Braced()},
                                             {0.28f, Braced().Turn("Chest", {0, 35, 0}).Turn("Head", {0, 70, 0})},
                                             {0.56f, LettingGo().Turn("Hips", {20, 0, 0}), {0, 0.25f, -0.7f}, 180},
                                             {kArrived, LettingGo(), {0, 0.2f, -1.45f}, 180}}));
}

void AddApproaches(AnimatorController& moves, const Skeleton& skeleton) {
  // Copied before each use below, because the methods of Pose change the pose they are called on.
  const Pose stepping =
      Pose().Shift(kDown * 0.15f).Turn("Chest", {18, 0, 0}).Turn("Arm.L", {-40, 0, 0}).Turn("Arm.R", {30, 0, 0});
  moves.State("Climb.Step Up", Move(skeleton, 0.42f,
                                    {{0, Pose()},
                                     {0.33f, Pose(stepping).Reach("Foot.R", {0.11f, 0.4f, 0.42f})},
                                     {0.62f, Pose(stepping).Reach("Foot.L", {-0.11f, 0.12f, -0.35f}), {0, 0.37f, 0.3f}},
                                     {kArrived, Pose(), {0, 0.37f, 0.62f}}}));
  moves.State("Climb.Lower Climb", Share(Mantle{0.75f, 0.55f, 0.45f, {0.11f, 0, 0.1f}, 0.2f}.Clip(skeleton)));

  // It starts 0.2 m before the edge, and ends where a climber hangs.
  const Pose squat =
      Pose().Shift(kDown * 0.52f).Turn("Hips", {45, 0, 0}).Turn("Chest", {25, 0, 0}).Turn("Head", {-35, 0, 0});
  const Pose propped = Pose(squat).Airborne().Reach("Hand.*", {0.28f, 0.45f, 0.3f}, kFlatOnTop);
  // The body turns round while squatting, before it goes over the edge backward. The root ends
  // 0.58 m from its start, which is 0.38 m past the edge, facing the wall.
  moves.State("Climb.Drop to Ledge Bellow", Move(skeleton, 1,
                                                 {{0, Pose()},
                                                  {0.22f, squat},
                                                  {0.45f, Pose(squat).Turn("Arm.*", {-60, 0, 0}), {0, 0, 0.1f}, 180},
                                                  {0.62f, propped, {0, -0.4f, 0.55f}, 180},
                                                  {kArrived, Hanging(), {0, -1.45f, 0.58f}, 180}}));
}

}  // namespace

void AddClimbingStates(AnimatorController& moves, const Skeleton& skeleton) {
  AddHolds(moves, skeleton);
  // Left first, then right. Each pass adds two turns and a jump under names of its own.
  for (const float side : {-1.f, 1.f}) AddSideMoves(moves, skeleton, side);
  AddWaysOff(moves, skeleton);
  AddApproaches(moves, skeleton);
}

}  // namespace vandrel
