/*
 * Moves panels between their shown and hidden places with tweens, and fades an image out. Showing
 * activates the object before it slides in, and hiding deactivates it only when the slide out
 * completes. Both places are measured once, before the first slide moves the panel.
 */
#include "framework/ui/ui_animation.h"

#include "engine/ui/image.h"
#include "packages/tween/tweens.h"

namespace vandrel {

void SlidingPanel::Setup() {
  setupDone = true;
  originalLocalPosition = object.LocalPosition();
  moveLocalPosition = originalLocalPosition + move;
}

void SlidingPanel::SetupIfNeeded() {
  if (!setupDone) Setup();
}

void SlidingPanel::Change() {
  Log("Change");
  SetActive(!IsActive());
}

void SlidingPanel::SlideIn() { Slide(moveLocalPosition, originalLocalPosition, duration); }

Tween SlidingPanel::SlideOut(float seconds) {
  return Slide(originalLocalPosition, moveLocalPosition, seconds).OnComplete([&panel = object] {
    panel.SetActive(false);
  });
}

// Starts from `from` and not from where the panel is, so a slide that interrupts another jumps to
// its own start.
Tween SlidingPanel::Slide(Vec3 from, Vec3 to, float seconds) {
  slide.Kill();
  object.SetLocalPosition(from);
  return slide = Tweens::LocalMove(object, to, seconds).SetEase(ease).Unscaled();
}

void UIAnimation::Activate() {
  SetupIfNeeded();
  // A panel that is already up stays put instead of sliding in again.
  if (IsActive()) return;
  object.SetActive(true);
  if (IsInstant()) return object.SetLocalPosition(originalLocalPosition);
  SlideIn();
  if (!scaleChange) return;
  object.SetLocalScale(scale);
  Tweens::Scale(object, kOne, duration).SetEase(ease).Unscaled();
}

void UIAnimation::Disactivate() {
  SetupIfNeeded();
  if (!IsActive()) return;
  if (IsInstant()) return object.SetActive(false);
  // A second hide must not restart the one that is pending.
  if (!tweenerClose.IsPlaying()) tweenerClose = SlideOut(0);
}

// Without a check for being active, a repeated call plays the slide again.
void UIAnimationPopup::Activate() {
  SetupIfNeeded();
  object.SetActive(true);
  SlideIn();
}

void UIAnimationPopup::Disactivate() {
  SetupIfNeeded();
  SlideOut(duration);
}

void FadeIn::FadeInStart() {
  Log("FadeIn");
  const Ref<Image> image = object.Get<Image>();
  image->SetAlpha(1);
  // Ends an earlier fade, or two would write the alpha in the same frame.
  fade.Kill();
  fade = Tweens::Value(*image, 1.f, 0.f, duration, [image](float alpha) { image->SetAlpha(alpha); }).Unscaled();
}

}  // namespace vandrel
