#pragma once

#include "content/actors/rig/quadruped.h"

namespace vandrel {

/// A person or an upright animal, in metres. Its arms hang at its sides.
struct BipedLook {
  /// Looks that differ in any way need different names.
  std::string name;
  float hipHeight = 0.85f;
  /// From the hips to the base of the neck.
  float torso = 0.55f;
  /// Half the width and half the depth at the chest, and at the waist.
  Vec2 chest{0.2f, 0.13f};
  Vec2 waist{0.16f, 0.12f};
  float armLength = 0.56f;
  /// The radii of the limbs.
  float arm = 0.05f;
  float leg = 0.068f;
  /// From the base of the neck to the middle of the head.
  float neckLength = 0.2f;
  float neckRadius = 0.055f;

  Color skin = Palette::Peach;
  // What is not set is bare skin.
  std::optional<Color> shirt;
  std::optional<Color> belly;
  std::optional<Color> forearms;
  std::optional<Color> hands;
  std::optional<Color> trousers;
  std::optional<Color> feet;
  /// In leg radii: about 2 for a hoof, 3.5 for a shoe.
  float footLength = 3.5f;

  /// With a radius of 0 it has none, and `extras` gives it one.
  HeadLook head;
  TailLook tail{.reach = {}};
  /// Repaints the trunk, neck and limbs.
  std::function<void(Piece coat)> pattern;
  /// Adds clothes and gear. Give each piece its `Bone`.
  std::function<void(Model&, const Skeleton&)> extras;
};

Skeleton BipedSkeleton(const BipedLook& look);
/// Standing at rest; `Build` it for a statue, or `Skeleton::Skin` it.
Model BipedModel(const BipedLook& look);
std::shared_ptr<Mesh> BipedMesh(const BipedLook& look);
/// Makes `owner` that figure, standing on its origin.
Body Biped(Object& owner, const BipedLook& look);

}  // namespace vandrel
