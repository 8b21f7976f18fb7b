#pragma once

#include "content/actors/rig/skeleton.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"

namespace vandrel {

class Puppet;
class SkinnedMeshRenderer;

/// What a recipe holds while it dresses a figure: the bones, a skin and an animator, under one object.
struct Body {
  /// Makes the bones under `owner`, and an animator on it that walks and runs by "Speed" (see `Locomotion`).
  Body(Object& owner, Skeleton skeleton);

  Object& owner;
  Skeleton skeleton;
  /// In the skeleton's order.
  Refs<Object> bones;
  Ref<Animator> animator;
  /// The first skin added.
  Ref<SkinnedMeshRenderer> skin;

  Object& Bone(std::string_view name) const { return *bones[skeleton.IndexOf(name)]; }
  /// A new child of `owner` that draws a mesh from `Skeleton::Skin` on these bones.
  SkinnedMeshRenderer& AddSkin(std::string name, std::shared_ptr<Mesh> mesh);
  /// Has the animator call `OnAnimatorIK` and solve for the hands, feet and head.
  void EnableIK() const;
  /// A ragdoll of eleven muscles that weigh `mass` together, on a new child of `owner`.
  Puppet& AddPuppet(int layer, float mass = 70) const;

  /// Replaces the animator's controller with the one that `make(skeleton)` answers, shared under `name`.
  template <class Make>
  void Animate(std::string_view name, Make make) const {
    animator->controller =
        Shared<AnimatorController>(fmt::format("{}/{}", skeleton.name, name), [&] { return make(skeleton); });
  }
};

}  // namespace vandrel
