#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class CreditScroller2;
class Timeline;

/// Plays the ending, with the game paused, and its credits. Once the ending has been seen to its credits, "Menu" skips
/// to them; coming back to the game during the ending goes straight there too.
class Hospital : public UpdateFromEx {
 public:
  /// Where the credits begin.
  static constexpr float kCreditsTime = 38.333332f;

  Ref<Timeline> ending;
  Ref<Object> LoadBlack;
  Ref<CreditScroller2> creditScroller;
  bool canSkip = false;
  bool isTimelinePlaying = false;

  /// `ending` is what plays, whatever is passed.
  void PlayTimeline(Timeline& director);
  void SkipTimeline();
  void TimelinePlayed(Timeline& director);
  void AppFocusEvent(bool hasFocus);

  void UpdateMe() override;

 private:
  void OnStart() override;
  void OnApplicationFocus(bool focused) override { AppFocusEvent(focused); }
  Routine Play(Ref<Timeline> director);
};

}  // namespace vandrel
