#pragma once

#include <optional>

#include "content/screens/kit/kit.h"
#include "engine/core/scene.h"
#include "framework/ui/ui_manager.h"

namespace vandrel {

struct HudOptions {
  /// The square of ground, in world x and z, that the minimap shows. Without it there is no minimap.
  std::optional<Rect> mapArea;
  bool showLevel = true;
  bool showClock = true;
  /// The first hints on moving, which go by themselves.
  bool showTutorial = true;
  /// The line under "Oh deer." on the death panel: what the deer's fall has spared.
  const char* diedNote = "hud.diedNote";
};

/// The parts of the HUD that the scene's own managers drive.
struct Hud {
  UIManager& manager;
  /// The HUD's canvas, for more widgets such as a boss's bar. The top centre is free down to 110 units.
  Object& screen;
  /// The bottom layer of that canvas, for what floats over things in the world. It has the `FloatingNumbers`.
  Object& markers;
  // The disaster level's badge: each shows one of `LevelLetters`, and the front two fill from the bottom.
  Image& levelBack;
  Image& levelFront2;
  Image& levelFront;
  Text& clock;
};

/// Everything that a scene with a player shows on the screen: the HUD, the touch controls, the pause menu with the
/// settings, the death panel, the ad offers and the debug panel.
Hud AddHud(Scene& scene, const HudOptions& options = {});

/// E, D, C, B, A and S, in white.
std::vector<SpritePtr> LevelLetters();

}  // namespace vandrel
