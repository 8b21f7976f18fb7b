#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class CanvasGroup;
class ScrollBar;

/// The credits roll: a title card, then one long page that scrolls on real time. After an ending, showing its buttons
/// unlocks that ending's achievement.
class CreditScroller2 : public UpdateFromEx {
 public:
  /// 1 at the top of the page, 0 at the bottom.
  Ref<ScrollBar> scrollbar;
  /// Pages a second.
  float speed = 0.02f;
  float currentValue = 1;
  bool isFast = false;
  /// Has a `SelectableButtonParent`.
  Ref<Object> ButtonParent;
  bool isStarted = false;
  bool isFin = false;
  Ref<Object> title;
  /// Seconds for which the title card stays, and from the start of the scrolling to the buttons.
  float wait = 3;
  float waitButton = 2;
  Ref<Object> hospitalImage;
  Ref<CanvasGroup> thankYou;
  Ref<Object> forumLogo;
  /// Of the whole roll.
  Ref<CanvasGroup> canvasGroup;

  /// From the top. Only the scene "Credits" starts the music with it; an ending calls `PlayBGM` on its own cue.
  void StartCredit();
  /// Without the title card, for an ending that was interrupted.
  void StartCreditSuspendingHospital();
  /// Hides and silences a roll that has been started.
  void StopCredit();
  void ChangeSpeed();
  void PlayBGM();

  void UpdateMe() override;

 private:
  void OnStart() override;
  Routine Roll();
  Routine RollAtOnce();
  Routine ScrollAndShowButtons();
  void Show(bool shown);
  void HideAndRewind();

  std::optional<RoutineHandle> creditCotoutine;
};

}  // namespace vandrel
