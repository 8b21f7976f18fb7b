#pragma once

#include "content/art/model.h"

namespace vandrel {

/// Lengths are in skull radii.
struct EarLook {
  float length = 1.2f;
  float width = 0.35f;
  /// Degrees from upright: 90 sticks straight out, more droops.
  float splay = 50;
  bool round = false;
  Color inside = Palette::Pink;
  /// The coat's colour if not set.
  std::optional<Color> outside;
};

/// An animal's head, for either rig. Lengths other than `radius` are in skull radii.
struct HeadLook {
  float radius = 0.13f;
  Color coat = Palette::Fawn;
  float muzzleLength = 1.1f;
  /// Half its width and half its height.
  Vec2 muzzle{0.5f, 0.45f};
  Color muzzleColor = Palette::Cream;
  /// 0 for no nose.
  float nose = 0.3f;
  Color noseColor = Palette::Black;
  float eye = 0.17f;
  /// A patch around each eye.
  std::optional<Color> eyePatch;
  /// Degrees by which the brows slant down toward the nose; 0 for no brows.
  float frown = 0;
  EarLook ears;
  /// Adds horns, hats and the like to a head whose skull is a ball of radius 1 at the origin, looking along +z.
  std::function<void(Model&)> extras;
};

/// With the middle of its skull at the origin.
Model AnimalHead(const HeadLook& look);
/// Lids that cover the eyes of such a head, squeezed shut.
Model AnimalEyesShut(const HeadLook& look);

}  // namespace vandrel
