#pragma once

#include "content/actors/rig/biped.h"
#include "content/actors/rig/body.h"

namespace vandrel {

/// Astride a seat at the figure's origin, holding on in front. The trigger "Jump" throws its arms up.
AnimatorController SeatedMoves(const Skeleton& skeleton);

/// Where the hands of a figure of ordinary size then are; the right one.
inline constexpr Vec3 kSeatedGrip{0.26f, 0.36f, 0.58f};

/// A new child of `parent`: that figure, sitting on `seat`.
Body AddSeated(Object& parent, std::string name, const BipedLook& look, Vec3 seat);

}  // namespace vandrel
