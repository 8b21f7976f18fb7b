#pragma once

#include "engine/core/scene.h"

namespace vandrel {

class AnimalPuzzleManager;
class CubeManager;

/// The puzzle's clock, records, buttons, celebration, pages, choice of mode and pause menu.
void AddPuzzleScreens(Scene& scene, AnimalPuzzleManager& puzzle, CubeManager& cube);

}  // namespace vandrel
