/*
 * Feeds a value of 1 to its target while pressed, and keeps the image's sprite in step with that
 * state.
 */
#include "packages/touch/touch_button.h"

namespace vandrel {

void TouchButton::SetSprites(SpritePtr idle, SpritePtr busy) {
  idleSprite = std::move(idle);
  busySprite = std::move(busy);
  SetPressed(pressed);
}

void TouchButton::OnDisable() {
  TouchControl::OnDisable();
  // Also clears a press that a derived class made without a finger.
  SetPressed(false);
}

void TouchButton::SetPressed(bool value) {
  pressed = value;
  if (image) image->sprite = pressed ? busySprite : idleSprite;
}

void TouchButton::Feed(InputDevice& device) {
  if (pressed) device.Set(target, 1);
}

}  // namespace vandrel
