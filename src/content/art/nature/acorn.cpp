/*
 * Builds an acorn from a lathed nut, a wider lathed cap that overlaps its top, and a leaning
 * stalk.
 */
#include "content/art/nature/acorn.h"

namespace vandrel {

void Acorn(Model& acorn) {
  acorn.Lathe(kZero, {{0, -0.25f}, {0.7f, 0.15f}, {1.05f, 0.9f}, {1.05f, 1.7f}}, Palette::Fawn, 10).Mottle(0.05f);
  acorn.Lathe(kZero, {{1.2f, 1.55f}, {1.25f, 1.9f}, {0.8f, 2.4f}, {0, 2.55f}}, Palette::DarkBrown, 10).Mottle(0.18f);
  acorn.Tube(kUp * 2.4f, {0.2f, 3.1f, 0}, 0.16f, 0.11f, Palette::DarkBrown);
}

}  // namespace vandrel
