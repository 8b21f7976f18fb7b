#pragma once

#include "engine/core/scene.h"

namespace vandrel {

class OthelloManager;

/// The Reversi scene's counts, turn and pass texts, results, pages, choice of opponent and pause menu.
void AddOthelloScreens(Scene& scene, OthelloManager& front);

}  // namespace vandrel
