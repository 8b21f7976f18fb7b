#pragma once

// What the avatar's body and its clothes are both made from, so that the one always fits inside the other.

#include "content/actors/avatar/avatar.h"
#include "player/human/avatar/character_customization.h"

namespace vandrel {

/// Vertex colours that the body material replaces with the person's own; multiply them for shading.
namespace Own {
inline constexpr Color Skin = kWhite.WithAlpha(0.95f);
inline constexpr Color Eye = kWhite.WithAlpha(0.9f);
inline constexpr Color Hair = kWhite.WithAlpha(0.85f);
inline constexpr Color Underpants = kWhite.WithAlpha(0.8f);
}  // namespace Own

struct Stretch {
  float from;
  float to;
};

/// Adds stretches of a man's or a woman's body to a model, `slack` metres clear of the skin.
class Figure {
 public:
  /// The trunk's stations: crotch, hips, waistband, waist, ribs, chest, shoulders, collar.
  static constexpr Stretch kHips{0, 2}, kStomach{2, 4}, kChest{4, 7};
  /// A limb runs from 0 through its middle joint at 1 to 2.
  static constexpr Stretch kUpper{0, 1}, kLower{1, 2};

  explicit Figure(bool female) : female(female) {}

  const bool female;
  const Skeleton skeleton = AvatarSkeleton();
  Model model;

  Piece Trunk(Stretch stretch, Color color, float slack = 0);
  Piece Arms(Stretch stretch, Color color, float slack = 0) { return Limbs(3, stretch, color, slack); }
  Piece Legs(Stretch stretch, Color color, float slack = 0) { return Limbs(1, stretch, color, slack); }
  Piece Feet(Color color, float slack = 0);
  /// The middle of the trunk's front at a station.
  Vec3 Front(float station, float slack) const;
  /// What `build` adds around the origin, moved onto the head.
  Piece OnHead(const std::function<void()>& build);
  /// The skull between two heights above the bone "Head", around the origin.
  Piece Skull(Stretch heights, Color color, float slack = 0);

  /// Skinned, and with a blend shape for each way of shaping the body, neck or jaw that moves it.
  Mesh Build() const;

 private:
  Section TrunkAt(float station, float slack) const;
  Piece Limbs(int chain, Stretch stretch, Color color, float slack);
};

/// The mesh that `build` makes, shared under `name`.
std::shared_ptr<Mesh> FigureMesh(std::string_view name, bool female, const std::function<void(Figure&)>& build);
/// The head and neck, with every face shape.
std::shared_ptr<Mesh> FaceMesh(bool female);
std::shared_ptr<const Wardrobe> WardrobeFor(bool female);

// The two halves of a wardrobe.
void AddClothes(Wardrobe& wardrobe, bool female);
void AddHeadwear(Wardrobe& wardrobe, bool female);
ClothPreset Preset(std::string name, bool female, std::function<void(Figure&)> build,
                   std::vector<std::string> hideParts = {});

}  // namespace vandrel
