/*
 * Turns finger movement into stick values. The stick takes its push from where the finger is on
 * the base, while the look pad saves up drag distance as seconds of full push and pays it out over
 * the frames.
 */
#include "packages/touch/touch_stick.h"

#include "engine/host/screen.h"

namespace vandrel {
namespace {

/// A flick keeps the view turning for no longer than this.
constexpr float kMostOwed = 0.25f;

}  // namespace

bool TouchStick::Accepts(const Touch& touch) const {
  return touch.id == kMouse ? base->ScreenRect().Contains(touch.position) : Covers(touch.position);
}

void TouchStick::OnGrab(const Touch& touch) {
  restPosition = base->Position();
  origin = touch.id == kMouse ? base->ScreenPosition() : touch.position;
  OnMove(touch);
}

void TouchStick::OnMove(const Touch& touch) {
  base->SetScreenPosition(origin);  // Anew each frame, in case the layout has changed under the finger.
  // A fraction of 0.75 becomes a push of 0.5.
  push = ClampLength(base->FractionAt(touch.position) * 2 - 1.f, 1);
  if (knob) knob->SetPosition(push * base->LocalRect().Size() / 2);
}

void TouchStick::OnLetGo() {
  push = {};
  if (base) base->SetPosition(restPosition);
  if (knob) knob->SetPosition({});
}

void TouchStick::Feed(InputDevice& device) {
  // With a dead zone of 0.1, a push of 0.55 gives 0.5, so the value rises from 0 without a jump.
  if (IsHeld()) device.SetStick(target, Normalized(push) * InverseLerp(deadZone, 1, Length(push)));
}

void TouchLookPad::OnMove(const Touch& touch) {
  owed = ClampLength(owed + touch.delta / Screen::Size().y * secondsPerScreen, kMostOwed);
}

void TouchLookPad::Feed(InputDevice& device) {
  const float seconds = Time::UnscaledDelta();
  if (IsZero(owed) || seconds <= 0) return;
  // At most a full push for this frame: with 0.05 owed and a frame of 0.02, it pushes 1 and still
  // owes 0.03.
  const Vec2 paid = ClampLength(owed, seconds);
  owed -= paid;
  device.SetStick(target, paid / seconds);
}

}  // namespace vandrel
