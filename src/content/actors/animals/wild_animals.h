#pragma once

#include "content/actors/animals/features.h"

namespace vandrel {

QuadrupedLook ZebraLook();
QuadrupedLook GiraffeLook();
QuadrupedLook TigerLook();
QuadrupedLook BearLook();
QuadrupedLook PandaLook();
QuadrupedLook RaccoonLook();
QuadrupedLook RhinoLook();
QuadrupedLook ElephantLook();

// These two are only ever seen upright.
BipedLook KoalaLook();
BipedLook MonkeyLook();

}  // namespace vandrel
