#pragma once

#include "content/screens/kit/prompts.h"
#include "engine/core/scene.h"
#include "framework/ui/touch/touch_button_manager.h"

namespace vandrel {

/// The stick, the look pad, the pause button and all the buttons of a play scene. For a player on keys or a gamepad
/// they shrink and carry the name of their control.
TouchButtonManager& AddTouchControls(Scene& scene);

/// A round button with an icon that feeds `target`, its centre `offset` from the parent's `anchor`.
TouchButton& AddTouchButton(Object& parent, std::string name, const std::string& icon, ControlType target, Vec2 anchor,
                            Vec2 offset, float size);
/// The stick in the lower left of a screen canvas.
TouchStick& AddTouchStick(Object& screen);
/// The button in the top right of a screen canvas that presses "Menu".
TouchButton& AddPauseButton(Object& screen);

}  // namespace vandrel
