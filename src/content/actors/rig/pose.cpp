/*
 * Turns a figure's pose into one local rotation for each bone, and a row of poses into a clip.
 * `Turn`, `Shift` and `Reach` only record what is wanted; `Solve` then applies the angles, and
 * after them folds the limbs that have a goal or must stay planted. Both clip makers pass their
 * keys to `KeyedClip`, which solves each pose in turn.
 */
#include "content/actors/rig/pose.h"

namespace vandrel {
namespace {

constexpr Vec3 kMirrorPoint{-1, 1, 1};
// A mirror image across x = 0 keeps turns about x and reverses those about y and z: {-95, 0, 10}
// becomes {-95, 0, -10}.
constexpr Vec3 kMirrorAngles{1, -1, -1};
constexpr int kSamples = 24;

/// Calls `apply(name, isMirrorImage)` for the one or two bones that `bone` names.
void ForEachSide(std::string_view bone, auto apply) {
  if (!bone.ends_with(".*")) return apply(std::string(bone), false);
  const std::string stem(bone.substr(0, bone.size() - 1));
  apply(stem + "R", false);
  apply(stem + "L", true);
}

struct Placed {
  Vec3 position;
  Quat rotation;
};

// Climbs to the root and builds the placing on the way back down, so the angles of every ancestor
// must be in `locals` already.
Placed Place(const Skeleton& skeleton, const std::vector<Quat>& locals, Vec3 shift, int index) {
  const Skeleton::Bone& bone = skeleton.bones[index];
  if (bone.parent < 0) return {bone.position + shift, locals[index]};
  const Placed parent = Place(skeleton, locals, shift, bone.parent);
  return {parent.position + parent.rotation * (bone.position - skeleton.bones[bone.parent].position),
          parent.rotation * locals[index]};
}

/// Folds `chain` so that its end is at `goal`, or as near as it reaches.
void SolveChain(const Skeleton& skeleton, const Skeleton::Chain& chain, Vec3 shift, Placed goal,
                std::vector<Quat>& locals) {
  const auto& bones = skeleton.bones;
  const Vec3 restUpper = bones[chain.lower].position - bones[chain.upper].position;
  const Vec3 restLower = bones[chain.end].position - bones[chain.lower].position;
  const Vec3 restHinge = Cross(chain.pole, restUpper + restLower);
  const Quat parent = Place(skeleton, locals, shift, bones[chain.upper].parent).rotation;
  const Vec3 toGoal = goal.position - Place(skeleton, locals, shift, chain.upper).position;

  const float a = Length(restUpper), b = Length(restLower);
  // Keeps the two bones and the reach a real triangle, and the division below away from zero when
  // the goal is at the upper joint and both bones are equally long.
  const float reach = Clamp(Length(toGoal), std::abs(a - b) + 1e-3f, a + b - 1e-4f);
  // By the law of cosines, how far along the line to the goal the middle joint lies. With a = b =
  // 0.4 and a reach of 0.64 it is 0.32, and the joint stands 0.24 off the line.
  const float along = (a * a - b * b + reach * reach) / (2 * reach);
  const Vec3 axis = Normalized(toGoal);
  // The hinge swings with the limb, so that a limb raised along its pole does not flip.
  const Vec3 hinge = Normalized(FromToRotation(parent * (restUpper + restLower), axis) * (parent * restHinge));
  const Vec3 toMiddle = axis * along + Cross(axis, hinge) * std::sqrt(Max(0, a * a - along * along));

  const auto aim = [&](Vec3 rest, Vec3 now) {
    return LookRotation(now, hinge) * Inverse(LookRotation(rest, restHinge));
  };
  const Quat upper = aim(restUpper, toMiddle), lower = aim(restLower, axis * reach - toMiddle);
  // `aim` gives rotations in the figure's space, so each is taken relative to the bone above; the
  // end then keeps the goal's rotation however the limb folds.
  locals[chain.upper] = Inverse(parent) * upper;
  locals[chain.lower] = Inverse(upper) * lower;
  locals[chain.end] = Inverse(lower) * goal.rotation;
}

AnimationClip KeyedClip(const Skeleton& skeleton, std::string name, const std::vector<KeyPose>& keys, Playback playback,
                        KeyBlend blend) {
  // The last key sets the length, so `keys` must not be empty.
  AnimationClip clip{std::move(name), keys.back().time, playback == Playback::Loop, true};
  // Makes a track for each bone in the skeleton's order, since the loop below fills tracks by
  // index; unmoving ones can go only after that.
  for (const Skeleton::Bone& bone : skeleton.bones) clip.Bone(bone.name).rotation.blend = blend;
  clip.bones[0].position.blend = blend;
  for (const KeyPose& key : keys) {
    const std::vector<Quat> rotations = key.pose.Solve(skeleton);
    for (size_t i = 0; i < rotations.size(); ++i) clip.bones[i].rotation.Add(key.time, rotations[i]);
    clip.bones[0].position.Add(key.time, key.pose.HipsShift());
  }
  // A bone that never moves is left to the layers below.
  std::erase_if(clip.bones, [](const AnimationClip::BoneTrack& track) {
    return track.position.IsEmpty() &&
           std::ranges::all_of(track.rotation.keys, [](const auto& key) { return Angle(key.value, Quat()) < 0.05f; });
  });
  return clip;
}

}  // namespace

Pose& Pose::Turn(std::string_view bone, Vec3 degrees) {
  ForEachSide(bone,
              [&](const std::string& name, bool image) { turns[name] += image ? degrees * kMirrorAngles : degrees; });
  return *this;
}

Pose& Pose::Shift(Vec3 offset) {
  shift += offset;
  return *this;
}

Pose& Pose::Reach(std::string_view end, Vec3 point, Vec3 degrees) {
  ForEachSide(end, [&](const std::string& name, bool image) {
    // A second goal for the same end replaces the first, whereas turns and shifts add up.
    goals[name] = image ? Goal{point * kMirrorPoint, degrees * kMirrorAngles} : Goal{point, degrees};
  });
  return *this;
}

Pose& Pose::Airborne() {
  airborne = true;
  return *this;
}

Pose Pose::Mirrored() const {
  Pose image;
  image.shift = shift * kMirrorPoint;
  image.airborne = airborne;
  for (const auto& [bone, degrees] : turns) image.Turn(OtherSide(bone), degrees * kMirrorAngles);
  for (const auto& [end, goal] : goals)
    image.Reach(OtherSide(end), goal.point * kMirrorPoint, goal.degrees * kMirrorAngles);
  return image;
}

std::vector<Quat> Pose::Solve(const Skeleton& skeleton) const {
  std::vector<Quat> locals(skeleton.bones.size());
  for (const auto& [bone, degrees] : turns) locals[skeleton.IndexOf(bone)] = Euler(degrees);

  for (const Skeleton::Chain& chain : skeleton.chains) {
    const Skeleton::Bone& end = skeleton.bones[chain.end];
    const bool turned =
        turns.contains(skeleton.bones[chain.upper].name) || turns.contains(skeleton.bones[chain.lower].name);
    // A goal wins over turned bones. Without one, a leg is planted at its resting place only if
    // neither of its two upper bones is turned; turning just the foot sets its angle in the
    // figure's space.
    if (const auto goal = goals.find(end.name); goal != goals.end()) {
      SolveChain(skeleton, chain, shift, {goal->second.point, Euler(goal->second.degrees)}, locals);
    } else if (chain.isLeg && !turned && !airborne) {
      SolveChain(skeleton, chain, shift, {end.position, locals[chain.end]}, locals);
    }
  }
  return locals;
}

AnimationClip PoseClip(const Skeleton& skeleton, std::string name, const std::vector<KeyPose>& keys,
                       Playback playback) {
  return KeyedClip(skeleton, std::move(name), keys, playback, KeyBlend::Smooth);
}

AnimationClip SampledClip(const Skeleton& skeleton, std::string name, float length,
                          const std::function<Pose(float)>& poseAt, Playback playback) {
  // At least 24 steps, or 12 a second if that is more: 5 s gives 60. The loop includes both ends,
  // so the last key falls on `length`.
  const int samples = std::max(kSamples, CeilToInt(length * 12));
  std::vector<KeyPose> keys;
  for (int i = 0; i <= samples; ++i) {
    const float phase = static_cast<float>(i) / samples;
    keys.push_back({phase * length, poseAt(phase)});
  }
  return KeyedClip(skeleton, std::move(name), keys, playback, KeyBlend::Linear);
}

}  // namespace vandrel
