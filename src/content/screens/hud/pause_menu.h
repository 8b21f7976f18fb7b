#pragma once

#include "content/screens/kit/menu_kit.h"
#include "content/screens/kit/prompts.h"
#include "engine/core/scene.h"

namespace vandrel {

class MenuManagerWithoutUIManager;

struct PauseOptions {
  /// The controls page. Left empty, it is the deer's.
  std::vector<PromptEntry> controls;
  bool achievements = true;
  /// Adds a button that goes back to the city.
  bool backToCity = false;
};

/// For a scene with no HUD: the pause menu, the settings and an on-screen pause button. The scene's
/// own manager reads "Menu" and calls `DoMenu`; its other menus can go on the same canvas.
MenuManagerWithoutUIManager& AddStandalonePauseMenu(Scene& scene,
                                                    const PauseOptions& options = {.achievements = false});

/// The panel that this and the HUD share, closed, and the settings that it opens.
SelectableButtonParent& AddPauseMenu(Object& menuScreen, const PauseOptions& options = {});

}  // namespace vandrel
