#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace vandrel {

/// The objects that a controller's clips key, and the mixing of a pose for them: `Begin`, then for each layer any
/// number of `Add` and one `EndLayer`, then `Write`.
class RigPose {
 public:
  RigPose() = default;
  /// Finds the objects below `root`, nearest first, without looking inside other animators. Their present transforms
  /// become the rest pose. `controller` must outlive it.
  RigPose(const AnimatorController& controller, Object& root);

  void Begin();
  void Add(const AnimatorController::Motion& motion, float seconds, float weight);
  /// Whatever weight a channel was not given in this layer goes to the layers below.
  void EndLayer(float weight, bool additive);
  /// Passes over bones that have been taken from their parent.
  void Write();

 private:
  template <class T>
  struct Channel {
    T rest{};
    T value{};
    T sum = T() * 0.f;
    float weight = 0;

    void Add(T sample, float share);
    void EndLayer(float layerWeight, bool additive);
  };

  struct Bone {
    const AnimatorController::BoneSlot* slot;
    Ref<Object> object;
    /// Null for the root, which may go anywhere.
    Ref<Object> parent;
    Channel<Vec3> position;
    Channel<Quat> rotation;
    Channel<Vec3> scale;
  };

  struct Value {
    const AnimationClip::ValueTrack* track;
    Ref<Object> object;
    Channel<float> channel;
    bool keyed = false;
    bool wasKeyed = false;
  };

  std::vector<Bone> bones;
  std::vector<Value> values;
};

}  // namespace vandrel
