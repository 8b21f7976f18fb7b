#pragma once

#include "content/actors/rig/biped.h"

namespace vandrel {

/// `Worn` is part of the skin. The player's are `Separate`: a mesh of their own on the bone "Head".
enum class Antlers { Worn, Separate };

HeadLook DeerHead(Antlers antlers = Antlers::Worn);
QuadrupedLook DeerLook(Antlers antlers = Antlers::Worn);
/// The deer on its hind legs, with the build of someone who lifts.
BipedLook UprightDeerLook(Antlers antlers = Antlers::Worn);
/// Placed for the bone "Head" of either.
Model AntlersModel(Color color = Palette::Cream);

}  // namespace vandrel
