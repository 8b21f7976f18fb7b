#pragma once

// The pieces that road vehicles are modelled from.

#include "content/vehicles/vehicle_design.h"

namespace vandrel {

inline constexpr Color kGlass = Palette::Slate * 0.62f;

/// A glasshouse with pillars and a painted roof, standing on `foot`. Its top is `taper` of its bottom, `shift` further
/// on.
void AddCabin(Model& model, Vec3 foot, Vec3 size, Vec2 taper, float shift, Color pillars, Color roof);
/// Lamps at that height, grille, bumpers and number plates, for a body of that width and length.
void AddEnds(Model& model, float width, float length, float height);
void AddWheelArches(Model& model, const Axles& axles, float width);
/// `count` windows on each side, the first around `first`, which is on the right.
void AddSideWindows(Model& model, Vec3 first, Vec2 size, int count, float step, Color glass = kGlass);
/// Words on both sides of a body, around `right` and its mirror image.
void AddSignWriting(Model& model, std::string_view words, Vec3 right, float height, Color color);
/// A wheel that is part of the model.
Piece AddFixedWheel(Model& model, Vec3 hub, float radius, float width, Color rim = Palette::Silver);

}  // namespace vandrel
