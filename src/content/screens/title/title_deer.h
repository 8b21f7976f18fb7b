#pragma once

#include "engine/core/scene.h"

namespace vandrel {

class CursorController;

/// A deer whose body stays at `position` while its neck takes the head wherever the cursor goes.
void AddTitleDeer(Scene& scene, Vec3 position, float yaw, CursorController& cursor);

}  // namespace vandrel
