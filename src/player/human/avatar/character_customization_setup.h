#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "player/human/avatar/avatar_types.h"

namespace vandrel {

class CharacterCustomization;

/// An avatar as it is saved. An index of -1 means none.
struct CharacterCustomizationSetup {
  int Hair = 0;
  int Hat = -1, TShirt = -1, Pants = -1, Shoes = -1, Beard = -1, Accessory = -1;
  /// Each weight is stored under the name of its shape.
  std::array<float, kBodyShapeCount> bodyShapes{};
  std::array<float, kFaceShapeCount> faceShapes{};
  float Height = 0;
  Color SkinColor = kClear, EyeColor = kClear, HairColor = kClear, UnderpantsColor = kClear;

  static bool Holds(FaceShapeType shape) { return shape != FaceShapeType::Eye_OffsetH; }
  /// Indices and weights that are out of range are logged and skipped.
  void ApplyToCharacter(CharacterCustomization& character) const;
  bool operator==(const CharacterCustomizationSetup&) const = default;

  void Fields(auto& field) {
    field("Hair", Hair);
    field("Hat", Hat);
    field("TShirt", TShirt);
    field("Pants", Pants);
    field("Shoes", Shoes);
    field("Beard", Beard);
    field("Accessory", Accessory);
    for (BodyShapeType shape : EnumValues<BodyShapeType>()) field(EnumName(shape), bodyShapes[ToInt(shape)]);
    for (FaceShapeType shape : EnumValues<FaceShapeType>()) {
      if (Holds(shape)) field(EnumName(shape), faceShapes[ToInt(shape)]);
    }
    field("Height", Height);
    field("SkinColor", SkinColor);
    field("EyeColor", EyeColor);
    field("HairColor", HairColor);
    field("UnderpantsColor", UnderpantsColor);
  }
};

/// A finished character.
struct CombinedCharacter {
  CharacterCustomizationSetup characterCustomizationSetup;
};

}  // namespace vandrel
