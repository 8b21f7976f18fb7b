#pragma once

// What several animals have in common.

#include "content/actors/rig/biped.h"

namespace vandrel {

/// For a `pattern`: bands across the trunk, neck and legs.
std::function<void(Piece)> Stripes(Color color);
/// For a `pattern`: blotches about `size` across, over `share` of the coat.
std::function<void(Piece)> Patches(Color color, float size, float share);

/// For a head's `extras`.
void AddNostrils(Model& head, Vec3 right);
void AddHorns(Model& head, Vec3 root, Vec3 reach, float radius, Color color = Palette::Cream);

void AddMane(Model& model, const Skeleton& skeleton, float neckRadius, float height, Color color);

/// That animal's head, colours and tail on the frame of the upright deer.
BipedLook Upright(const QuadrupedLook& animal);

}  // namespace vandrel
