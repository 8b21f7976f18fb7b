#pragma once

#include <vector>

#include "engine/core/color.h"
#include "player/human/avatar/avatar_types.h"

namespace vandrel {

/// What random people may look like.
struct CharacterGeneratorSettings {
  /// Excludes `Max`.
  struct IndexRange {
    int Min = 0;
    int Max = 0;
  };
  /// A colour lies between the two of some pair.
  struct ColorRange {
    std::vector<Color> minColors;
    std::vector<Color> maxColors;
  };
  struct Choice {
    vandrel::ExcludeItem item;
    int index;
  };
  /// Takes one choice away if any of `exclude` was also made, or always if that is empty.
  struct Exclusion {
    vandrel::ExcludeItem ExcludeItem;
    int targetIndex;
    std::vector<Choice> exclude;
  };

  IndexRange hair, beard, hat, accessory, shirt, pants, shoes;
  ColorRange skinColors, eyeColors, hairColors;
  std::vector<Exclusion> excludes;
};

}  // namespace vandrel
