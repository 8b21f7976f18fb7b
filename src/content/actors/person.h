#pragma once

#include "content/actors/rig/biped.h"

namespace vandrel {

/// A plain townsperson; each number gives other clothes, skin and hair.
BipedLook PersonLook(int number);

}  // namespace vandrel
