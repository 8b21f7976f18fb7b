#pragma once

#include "engine/core/scene.h"
#include "player/human/avatar/ui_controller_demo.h"

namespace vandrel {

/// The pages, panels and buttons for editing, on `screen`.
void AddEditorPanels(Object& screen, UIControllerDEMO& editor);
/// The cut-scene that follows the editor, with its question. It hides `editing` when it starts.
void AddAcornCutScene(Scene& scene, UIControllerDEMO& editor, Object& editing);

}  // namespace vandrel
