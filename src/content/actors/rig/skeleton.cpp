/*
 * Builds the bone list parents first, mirrors limbs, and binds a model to the bones in that same
 * order.
 */
#include "content/actors/rig/skeleton.h"

namespace vandrel {

void Skeleton::Add(std::string bone, std::string_view parent, Vec3 position, Vec3 tip, float radius) {
  // The parent is looked up before the bone is stored, so it must have been added already or this
  // throws.
  bones.push_back({std::move(bone), parent.empty() ? -1 : IndexOf(parent), position, tip, radius});
}

void Skeleton::AddLimbs(const std::array<std::string, 3>& names, std::string_view parent,
                        const std::array<Vec3, 3>& joints, float radius, Vec3 pole, bool isLeg) {
  for (const auto& [suffix, side] : {std::pair(".L", Vec3(-1, 1, 1)), std::pair(".R", kOne)}) {
    const int upper = static_cast<int>(bones.size());
    // The lower capsule runs one radius past the end joint; the last two joints must differ to
    // give a direction.
    const Vec3 tip = joints[2] + Normalized(joints[2] - joints[1]) * radius;
    Add(names[0] + suffix, parent, joints[0] * side, joints[1] * side, radius * 1.25f);
    Add(names[1] + suffix, names[0] + suffix, joints[1] * side, tip * side, radius);
    Add(names[2] + suffix, names[1] + suffix, joints[2] * side);
    chains.push_back({upper, upper + 1, upper + 2, pole * side, isLeg});
  }
}

int Skeleton::IndexOf(std::string_view bone) const {
  const auto found = std::ranges::find(bones, bone, &Bone::name);
  if (found == bones.end()) throw std::out_of_range(fmt::format("{} has no bone {}", name, bone));
  return static_cast<int>(found - bones.begin());
}

Mesh Skeleton::Skin(const Model& model) const {
  std::vector<std::string> names;
  for (const Bone& bone : bones) names.push_back(bone.name);
  Mesh mesh = model.Build(names);
  // No bone is turned at rest, so undoing its position is enough. Bind poses must keep the order
  // of `names`.
  for (const Bone& bone : bones) mesh.bindPoses.push_back(Compose(-bone.position, {}));
  return mesh;
}

}  // namespace vandrel
