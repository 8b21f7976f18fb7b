#pragma once

// What `AddHud` is put together from.

#include "content/screens/hud/hud.h"

namespace vandrel {

class TouchButtonManager;

/// Makes a widget a panel that slides in from `move` away.
UIAnimation& Slides(Object& widget, Vec2 move);

void AddPromptPanels(UIManager& hud, TouchButtonManager& touch);
void AddNoticePanels(UIManager& hud, bool showTutorial);
void AddDeathPanel(UIManager& hud, Object& screen, const char* note);
void AddDebugPanel(Object& screen);
void AddMinimap(Scene& scene, Object& parent, const Rect& area);

}  // namespace vandrel
