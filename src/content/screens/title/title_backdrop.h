#pragma once

#include "engine/core/scene.h"

namespace vandrel {

class CursorController;

/// The camera, a hill above the town, and the deer that keeps an eye on the cursor.
void AddTitleBackdrop(Scene& scene, CursorController& cursor);

}  // namespace vandrel
