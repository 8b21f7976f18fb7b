#include "content/art/model.h"
#include "engine/core/resources.h"

namespace vandrel {
namespace {

using namespace Palette;

// The looks of a sushi bomb, at the size that the launcher throws.

/// Rice with a slice of `topping` over it and, if `band`, a strip of seaweed round both.
Mesh Nigiri(Color topping, Color stripe, bool band) {
  Model sushi;
  sushi.Box(kZero, {0.26f, 0.18f, 0.46f}, White, 0.07f).Mottle(0.05f);
  sushi.Box(kUp * 0.12f, {0.3f, 0.07f, 0.56f}, topping, 0.03f).Paint(stripe, [](Vec3 middle, Vec3) {
    return std::fmod(std::abs(middle.z) + 0.05f, 0.12f) < 0.03f;
  });
  if (band) sushi.Box(kUp * 0.05f, {0.32f, 0.27f, 0.1f}, Pine);
  return sushi.Build();
}

Mesh Roll() {
  Model roll;
  roll.Tube({0, -0.14f, 0}, {0, 0.14f, 0}, 0.2f, 0.2f, Pine, 10);
  roll.Tube({0, 0.13f, 0}, {0, 0.145f, 0}, 0.17f, 0.17f, White, 10);
  roll.Tube({0, 0.14f, 0}, {0, 0.15f, 0}, 0.07f, 0.07f, Coral, 6);
  return roll.Build();
}

Mesh Shrimp() {
  Model shrimp;
  shrimp.Box(kZero, {0.26f, 0.18f, 0.44f}, White, 0.07f);
  shrimp
      .Loft({{{0, 0.1f, -0.26f}, {0.12f, 0.05f}}, {{0, 0.14f, 0}, {0.15f, 0.06f}}, {{0, 0.12f, 0.24f}, {0.05f, 0.03f}}},
            Coral, 6)
      .PaintBands(Cream);
  shrimp.Extrude({0, 0.12f, -0.3f}, {{-0.1f, 0}, {0.1f, 0}, {0, 0.08f}}, 0.03f, Red).Turn({90, 0, 0});
  return shrimp.Build();
}

const ResourceRecipe<Mesh> kSushi[] = {
    {"Meshes/Sushi/Salmon", [] { return Nigiri(Orange, Peach, false); }},
    {"Meshes/Sushi/Tuna", [] { return Nigiri(Red, Maroon, false); }},
    {"Meshes/Sushi/Egg", [] { return Nigiri(Yellow, Gold, true); }},
    {"Meshes/Sushi/Roll", Roll},
    {"Meshes/Sushi/Shrimp", Shrimp},
};

}  // namespace
}  // namespace vandrel
