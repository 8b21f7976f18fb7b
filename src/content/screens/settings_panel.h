#pragma once

#include "engine/core/scene.h"
#include "framework/ui/settings/settings_gui_manager.h"

namespace vandrel {

/// Gives a scene the settings panel, closed. Buttons open it through the answer: `settings.DoSettings(true)`.
SettingCall& AddSettingsPanel(Scene& scene);

}  // namespace vandrel
