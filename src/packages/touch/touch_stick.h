#pragma once

#include "packages/touch/touch_control.h"

namespace vandrel {

/// A stick that comes to wherever a finger lands in its rectangle. The mouse has to take it where it rests.
class TouchStick : public TouchControl {
 public:
  Stick target = Stick::Left;
  /// The disc whose radius is a full push, and the knob on it. Both have their pivot in the middle.
  Ref<UiRect> base;
  Ref<UiRect> knob;
  float deadZone = 0.1f;

 private:
  int Priority() const override { return 1; }
  bool Accepts(const Touch& touch) const override;
  void OnGrab(const Touch& touch) override;
  void OnMove(const Touch& touch) override;
  void OnLetGo() override;
  void Feed(InputDevice& device) override;

  Vec2 restPosition;
  /// On the screen.
  Vec2 origin;
  Vec2 push;
};

/// An area where dragging a finger pushes a stick, so that whatever it steers turns as far as the finger went.
class TouchLookPad : public TouchControl {
 public:
  Stick target = Stick::Right;
  /// How long a full push a drag across the screen's height is worth.
  float secondsPerScreen = 1.1f;

 private:
  int Priority() const override { return 0; }
  bool Accepts(const Touch& touch) const override { return touch.id != kMouse && Covers(touch.position); }
  void OnMove(const Touch& touch) override;
  void Feed(InputDevice& device) override;

  /// Seconds of full push that are still owed.
  Vec2 owed;
};

}  // namespace vandrel
