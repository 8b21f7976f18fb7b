#pragma once

#include "combat/bosses/koala_beam.h"
#include "engine/core/color.h"

namespace vandrel {

/// Makes `muzzle` fire beams `width` across, in its own scale. Each shot is a trigger box along the beam, to which
/// `arm` adds whatever does the damage.
KoalaBeam& AddBeamEmitter(Object& muzzle, Color color, float width, const ObjectRecipe& arm);

}  // namespace vandrel
