/*
 * Hangs a figure's bones under one object as nested children and starts its animator on the gaits;
 * skins added later move with those bones.
 */
#include "content/actors/rig/body.h"

#include "content/actors/rig/gait.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace vandrel {

Body::Body(Object& owner, Skeleton frame) : owner(owner), skeleton(std::move(frame)) {
  for (const Skeleton::Bone& bone : skeleton.bones) {
    const bool isRoot = bone.parent < 0;
    // Skeleton positions are in the figure's space, so a child's offset subtracts its parent's. A
    // parent must precede its children, because its object is looked up here.
    const Vec3 offset = isRoot ? bone.position : bone.position - skeleton.bones[bone.parent].position;
    bones.push_back((isRoot ? owner : *bones[bone.parent]).AddChild(bone.name, offset));
  }
  animator = owner.Add<Animator>();
  Animate("Locomotion", [](const Skeleton& own) { return Locomotion(own); });
}

SkinnedMeshRenderer& Body::AddSkin(std::string name, std::shared_ptr<Mesh> mesh) {
  auto& renderer = owner.AddChild(std::move(name)).Add<SkinnedMeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.bones = bones;
  if (!skin) skin = renderer;
  return renderer;
}

void Body::EnableIK() const {
  animator->ik.hips = Bone("Hips");
  animator->ik.head = Bone("Head");
  animator->ik.limbEnds = {Bone("Foot.L"), Bone("Foot.R"), Bone("Hand.L"), Bone("Hand.R")};
}

}  // namespace vandrel
