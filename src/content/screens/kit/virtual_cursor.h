#pragma once

#include "engine/core/component.h"

namespace vandrel {

class CursorGuide;

/// Lets a stick, the arrow keys and the D-pad work the controls that are on `screen` so far.
CursorGuide& AddVirtualCursor(Object& screen);

}  // namespace vandrel
