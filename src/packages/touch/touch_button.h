#pragma once

#include "engine/ui/image.h"
#include "packages/touch/touch_control.h"

namespace vandrel {

/// Pressed while the finger that began on it stays down.
class TouchButton : public TouchControl {
 public:
  ControlType target = ControlType::Action1;
  /// Optional; shows the idle or the busy sprite.
  Ref<Image> image;

  void SetSprites(SpritePtr idle, SpritePtr busy);
  bool IsPressed() const { return pressed; }

  /// Shows or hides it. Hiding releases it.
  void SetAcitive(bool active) { object.SetActive(active); }
  bool IsEnabled() const { return object.ActiveSelf(); }

  void OnDisable() override;

 protected:
  void SetPressed(bool value);

 private:
  int Priority() const override { return 2; }
  void OnGrab(const Touch&) override { SetPressed(true); }
  void OnLetGo() override { SetPressed(false); }
  void Feed(InputDevice& device) override;

  SpritePtr idleSprite;
  SpritePtr busySprite;
  bool pressed = false;
};

}  // namespace vandrel
