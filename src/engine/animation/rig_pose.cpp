/*
 * Mixes clip samples into one pose and writes it to the objects of a rig. Within a layer each
 * channel gathers a weighted sum; ending the layer folds the mean of that sum into the running
 * value, so later layers lie over earlier ones. Objects are looked up by name once, at
 * construction, and clips then reach them by slot index.
 */
#include "engine/animation/rig_pose.h"

#include "engine/animation/animator.h"

namespace vandrel {
namespace {

/// `root` and the objects that belong to its rig, nearest first.
std::vector<Object*> RigObjects(Object& root) {
  // The list is also the queue: children join its end while it is walked, which gives the
  // nearest-first order. It is walked by index because growth may move the storage.
  std::vector<Object*> objects{&root};
  for (size_t i = 0; i < objects.size(); ++i) {
    Object& at = *objects[i];
    // An object with its own animator is listed, so it can be keyed, but its children are not.
    if (i > 0 && at.Get<Animator>()) continue;
    for (int child = 0; child < at.ChildCount(); ++child) objects.push_back(&at.Child(child));
  }
  return objects;
}

Object* Named(const std::vector<Object*>& objects, const std::string& name) {
  if (name.empty()) return objects.front();
  const auto found = std::find_if(objects.begin() + 1, objects.end(), [&](Object* at) { return at->Name() == name; });
  return found == objects.end() ? nullptr : *found;
}

}  // namespace

template <class T>
void RigPose::Channel<T>::Add(T sample, float share) {
  weight += share;
  if constexpr (std::is_same_v<T, Quat>) {
    // A quaternion and its negative are the same turn, yet would cancel in a sum. The first sample
    // of a layer has no sum to agree with, so it is matched to the value from the layers below.
    if (glm::dot(sample, weight > share ? sum : value) < 0) share = -share;
  }
  sum += sample * share;
}

template <class T>
void RigPose::Channel<T>::EndLayer(float layerWeight, bool additive) {
  // A channel that got nothing in this layer keeps its value, and the division below is spared a
  // zero.
  if (weight <= 0) return;
  const float share = Min(weight * layerWeight, 1);
  const T mean = sum * (1 / weight);
  if constexpr (std::is_same_v<T, Quat>) {
    value = additive ? value * Lerp(Quat(), Inverse(rest) * glm::normalize(mean), share)
                     : glm::normalize(value * (1 - share) + mean * share);
  } else {
    // With rest 1, value 4, mean 3 and share 0.5, an additive layer gives 4 + (3 - 1) * 0.5 = 5,
    // any other 4 + (3 - 4) * 0.5 = 3.5.
    value += (mean - (additive ? rest : value)) * share;
  }
  sum *= 0.f;
  weight = 0;
}

RigPose::RigPose(const AnimatorController& controller, Object& root) {
  const std::vector<Object*> objects = RigObjects(root);
  for (const AnimatorController::BoneSlot& slot : controller.bones) {
    Object* object = Named(objects, slot.name);
    Bone& bone = bones.emplace_back(Bone{&slot, object});
    // The entry stays even without an object, because motions address bones by their index in the
    // controller's list.
    if (!object) continue;
    if (object != &root) bone.parent = object->Parent();
    bone.position.rest = object->LocalPosition();
    bone.rotation.rest = object->LocalRotation();
    bone.scale.rest = object->LocalScale();
  }
  for (const AnimationClip::ValueTrack* track : controller.values) {
    values.push_back({track, Named(objects, track->object), {.rest = track->rest.value_or(0)}});
  }
}

void RigPose::Begin() {
  for (Bone& bone : bones) {
    bone.position.value = bone.position.rest;
    bone.rotation.value = bone.rotation.rest;
    bone.scale.value = bone.scale.rest;
  }
  for (Value& value : values) {
    value.wasKeyed = std::exchange(value.keyed, false);
    // A value without a rest keeps what was last mixed.
    if (value.track->rest) value.channel.value = value.channel.rest;
  }
}

void RigPose::Add(const AnimatorController::Motion& motion, float seconds, float weight) {
  const AnimationClip& clip = *motion.clip;
  const int* slot = motion.boneSlots.data();
  for (const AnimationClip::BoneTrack& track : clip.bones) {
    // The slot moves on once per track, even when the track's channels are empty, to stay in step
    // with the clip's list.
    Bone& bone = bones[*slot++];
    if (!track.position.IsEmpty()) {
      const Vec3 key = track.position.At(seconds);
      bone.position.Add(clip.relative ? bone.position.rest + key : key, weight);
    }
    if (!track.rotation.IsEmpty()) {
      const Quat key = track.rotation.At(seconds);
      bone.rotation.Add(clip.relative ? bone.rotation.rest * key : key, weight);
    }
    if (!track.scale.IsEmpty()) {
      const Vec3 key = track.scale.At(seconds);
      bone.scale.Add(clip.relative ? bone.scale.rest * key : key, weight);
    }
  }
  for (size_t i = 0; i < clip.values.size(); ++i) {
    Value& value = values[motion.valueSlots[i]];
    value.channel.Add(clip.values[i].value.At(seconds), weight);
    value.keyed = true;
  }
}

void RigPose::EndLayer(float weight, bool additive) {
  for (Bone& bone : bones) {
    bone.position.EndLayer(weight, additive);
    bone.rotation.EndLayer(weight, additive);
    bone.scale.EndLayer(weight, additive);
  }
  for (Value& value : values) value.channel.EndLayer(weight, additive);
}

void RigPose::Write() {
  for (const Bone& bone : bones) {
    Object* object = bone.object.Get();
    if (!object || (bone.parent && object->Parent() != bone.parent)) continue;
    object->SetLocal(bone.slot->position ? bone.position.value : object->LocalPosition(),
                     bone.slot->rotation ? bone.rotation.value : object->LocalRotation(),
                     bone.slot->scale ? bone.scale.value : object->LocalScale());
  }
  for (const Value& value : values) {
    // In the first frame that no clip keys it, a value with a rest is written once more, now at
    // rest; after that it is left to other code.
    const bool returning = value.wasKeyed && value.track->rest;
    if (value.object && (value.keyed || returning)) value.track->apply(*value.object, value.channel.value);
  }
}

}  // namespace vandrel
