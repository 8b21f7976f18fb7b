/*
 * Keeps drawing functions in a registry by name; constructing an `IconRecipe` adds one, and each
 * lookup runs it on a fresh `Drawing`.
 */
#include "content/screens/kit/icons.h"

#include "engine/core/resources.h"

namespace vandrel {
namespace {

using Icons = Registry<std::function<void(Drawing&)>, IconRecipe>;
constexpr int kIconPixels = 160;

}  // namespace

IconRecipe::IconRecipe(const std::string& name, std::function<void(Drawing&)> draw) {
  Icons::Add(name, std::move(draw));
}

Drawing IconDrawing(std::string_view name) {
  const auto* draw = Icons::Find(name);
  if (!draw) throw std::invalid_argument(fmt::format("there is no icon \"{}\"", name));
  Drawing drawing;
  (*draw)(drawing);
  return drawing;
}

SpritePtr IconSprite(std::string_view name) {
  // "Heart" is shared under "Icons/Heart". Drawing happens in the callback, so that is where an
  // unknown name throws.
  return Shared<Sprite>(fmt::format("Icons/{}", name), [&] { return IconDrawing(name).ToSprite(kIconPixels); });
}

std::vector<std::string> IconNames() { return Icons::Names(); }

}  // namespace vandrel
