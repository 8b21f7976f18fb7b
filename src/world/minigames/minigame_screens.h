#pragma once

// What the two mini-game scenes share: their description pages and their pause menu.

#include "engine/core/object.h"

namespace vandrel::MiniGameScreens {

/// Frees the mouse's pointer and shows it, for a scene played with it.
void FreeCursor();

/// Steps through `pages` on OK or a push right, or back on a push left, and answers whether that went past the last.
/// Before the first page the index wraps to the last one; past the last it comes back to 0.
bool StepPages(const Refs<Object>& pages, int& index);
/// Shows only page `index`.
void ShowPage(const Refs<Object>& pages, int index);

/// Whether the stand-alone pause menu is open; "Menu" opens it and pauses the game.
bool IsMenuOpen();
void OpenMenuOnPress();
/// Closes it, which resumes the game.
void CloseMenu();

}  // namespace vandrel::MiniGameScreens
