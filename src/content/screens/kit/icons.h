#pragma once

// Icons by name. The general ones are in menu_icons.cpp and play_icons.cpp; the scene "Test/Icons" shows them all.

#include <string>

#include "content/screens/kit/drawing.h"

namespace vandrel {

/// Registers an icon: `const IconRecipe kMinus("Minus", [](Drawing& d) { d.Line({{20, 50}, {80, 50}}, 14); });`
struct IconRecipe {
  IconRecipe(const std::string& name, std::function<void(Drawing&)> draw);
};

// Both throw for an unknown name.
Drawing IconDrawing(std::string_view name);
SpritePtr IconSprite(std::string_view name);
std::vector<std::string> IconNames();

}  // namespace vandrel
