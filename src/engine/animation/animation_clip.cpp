/*
 * Finds a clip's bone tracks by name and turns an on-off flag into a value track.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/component.h"

namespace vandrel {

AnimationClip::BoneTrack& AnimationClip::Bone(std::string_view bone) {
  const auto found = std::ranges::find(bones, bone, &BoneTrack::bone);
  // A deque keeps its elements in place when it grows, so tracks handed out earlier stay good.
  return found != bones.end() ? *found : bones.emplace_back(BoneTrack{.bone = std::string(bone)});
}

void AnimationClip::KeyActive(std::string object, Keys<float> active) {
  active.blend = KeyBlend::Step;
  const auto show = [](Object& target, float value) { target.SetActive(value >= 0.5f); };
  values.push_back({std::move(object), "active", show, std::move(active)});
}

}  // namespace vandrel
