#pragma once

#include "engine/core/component.h"
#include "packages/tween/tween.h"

namespace vandrel {

/// A panel that slides between the place it was built in and a hidden place `move` away, in real time.
class SlidingPanel : public Component {
 public:
  Vec3 move;
  float duration = 0.3f;
  Ease ease = Ease::InOutBack;

  bool IsActive() const { return object.ActiveSelf(); }
  /// Takes the panel's present place as the shown one. The first use does so by itself.
  void Setup();
  void SetActive(bool active) { active ? Activate() : Disactivate(); }
  void Change();
  virtual void Activate() = 0;
  virtual void Disactivate() = 0;

 protected:
  void SetupIfNeeded();
  /// Both take over from a slide that is under way.
  void SlideIn();
  Tween SlideOut(float seconds);

  Vec3 originalLocalPosition;
  Vec3 moveLocalPosition;

 private:
  Tween Slide(Vec3 from, Vec3 to, float seconds);

  bool setupDone = false;
  Tween slide;
};

/// The HUD's panels: they slide in, and vanish without sliding out. During a pause both happen at once.
class UIAnimation : public SlidingPanel {
 public:
  /// Also grows from `scale` to full size.
  bool scaleChange = false;
  Vec3 scale;

  void Activate() override;
  /// Takes effect at the next tween update, and wins over a show asked for before then.
  void Disactivate() override;

 private:
  bool IsInstant() const { return duration == 0 || Time::Scale() == 0; }

  Tween tweenerClose;
};

/// A popup that always slides both ways, also during a pause.
class UIAnimationPopup : public SlidingPanel {
 public:
  void Activate() override;
  void Disactivate() override;
};

/// Marks a zone's prompt.
class ZoneUIAnimation : public Component {};

/// Fades the image on its object from opaque to clear, in real time, when it wakes and on request.
class FadeIn : public Component {
 public:
  float duration = 5;

  void FadeInStart();

 private:
  void OnWake() override { FadeInStart(); }

  Tween fade;
};

}  // namespace vandrel
