#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/art/model.h"

namespace vandrel {

/// The bones of a figure that stands at the origin facing +z. No bone is turned at rest, so every bone's x is the
/// figure's right, its y up and its z forward.
///
/// Both rigs name their bones alike: "Hips", "Chest", "Neck", "Head", "Tail", and with ".L" or ".R" after them "Thigh",
/// "Shin", "Foot", "Arm", "Forearm" and "Hand". A quadruped's arms are its front legs.
struct Skeleton {
  struct Bone {
    std::string name;
    int parent = -1;
    /// In the figure's space.
    Vec3 position;
    /// Where its ragdoll capsule ends, in the figure's space; it has none while the radius is 0.
    Vec3 tip;
    float radius = 0;
  };

  /// Three bones in a row that can reach for a point.
  struct Chain {
    int upper;
    int lower;
    int end;
    /// The way its middle joint points when it folds.
    Vec3 pole;
    /// The figure stands on it.
    bool isLeg;
  };

  /// Tells apart the meshes and clips that are shared between figures.
  std::string name;
  /// Parents first.
  std::vector<Bone> bones;
  std::vector<Chain> chains;

  void Add(std::string bone, std::string_view parent, Vec3 position, Vec3 tip = {}, float radius = 0);
  /// Adds a right limb through `joints` and its mirror image.
  void AddLimbs(const std::array<std::string, 3>& names, std::string_view parent, const std::array<Vec3, 3>& joints,
                float radius, Vec3 pole, bool isLeg);

  /// Both throw for a bone that is not there.
  int IndexOf(std::string_view bone) const;
  Vec3 At(std::string_view bone) const { return bones[IndexOf(bone)].position; }
  /// From the hip joint to the ankle.
  float LegLength() const { return Distance(At("Thigh.R"), At("Foot.R")); }
  bool IsQuadruped() const { return std::ranges::all_of(chains, &Chain::isLeg); }

  /// The mesh of `model`, bound to these bones.
  Mesh Skin(const Model& model) const;
};

}  // namespace vandrel
