/*
 * Builds a ragdoll from a figure's bones: each bone with a radius becomes a muscle whose share of
 * the mass and joint limits depend on its place in the body.
 */
#include "content/actors/rig/body.h"
#include "packages/puppet/puppet.h"

namespace vandrel {
namespace {

struct JointKind {
  float massShare;
  BallLimits limits;
};

// With eleven muscles the shares come to the whole mass: four upper limbs at 0.075, four lower at
// 0.045, the neck at 0.1, and hips and chest at 0.21 each make 1.
JointKind KindOf(const Skeleton& skeleton, int bone) {
  for (const Skeleton::Chain& chain : skeleton.chains) {
    if (bone == chain.upper) return {0.075f, {{-80, 60}, chain.isLeg ? 45.f : 70.f, 20}};
    if (bone == chain.lower) return {0.045f, {chain.pole.z > 0 ? AngleRange{-5, 120} : AngleRange{-120, 5}, 8, 8}};
  }
  if (skeleton.bones[bone].name == "Neck") return {0.1f, {{-40, 50}, 35, 25}};
  return {0.21f, {{-22, 28}, 20, 15}};
}

}  // namespace

Puppet& Body::AddPuppet(int layer, float mass) const {
  std::vector<Muscle> muscles;
  std::vector<int> muscleOfBone;
  for (int i = 0; i < std::ssize(bones); ++i) {
    const Skeleton::Bone& bone = skeleton.bones[i];
    // Keeps muscle numbers apart from bone numbers, since a bone without a radius adds no muscle
    // but still needs an entry here.
    muscleOfBone.push_back(static_cast<int>(muscles.size()));
    if (bone.radius <= 0) continue;
    const JointKind kind = KindOf(skeleton, i);
    const Vec3 span = bone.tip - bone.position, overlap = Normalized(span) * bone.radius;
    muscles.push_back({.target = bones[i],
                       .parent = bone.parent < 0 ? -1 : muscleOfBone[bone.parent],
                       .start = bone.parent < 0 ? -overlap : kZero,
                       .end = span,
                       .radius = bone.radius,
                       .mass = mass * kind.massShare,
                       .limits = kind.limits});
  }
  Object& holder = owner.AddChild("Puppet");
  holder.SetLayer(layer);
  return holder.Add<Puppet>(muscles);
}

}  // namespace vandrel
