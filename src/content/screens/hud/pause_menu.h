#pragma once

#include "content/screens/kit/menu_kit.h"
#include "content/screens/kit/prompts.h"
#include "engine/core/scene.h"

namespace vandrel {

class LocalizedText;
class MenuManagerWithoutUIManager;
class ModalScreen;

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

/// Closing the menu resumes the game, unless it came over another screen, which it then goes back to: `label` says
/// which.
void SayBackOverAnotherScreen(ModalScreen& menu, LocalizedText& label);

/// The panel that this and the HUD share, closed, and the settings that it opens.
SelectableButtonParent& AddPauseMenu(Object& menuScreen, const PauseOptions& options = {});

}  // namespace vandrel
