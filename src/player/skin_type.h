#pragma once

namespace vandrel {

/// The player's look, on which damage and attacks depend.
enum class SkinType {
  Deer = 0,
  Bread = 1,
  Tiger = 2,
  Bear = 3,
  You = 4,
  Giraffe = 5,
};

}  // namespace vandrel
