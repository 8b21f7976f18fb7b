/*
 * Runs the ending with game time at zero. `Play` sets the time scale, the camera and the `stopped`
 * handler, and `TimelinePlayed` undoes all three, whether the timeline ends by itself or
 * `AppFocusEvent` cuts it short. `isTimelinePlaying` marks the time between the two.
 */
#include "world/ending/hospital.h"

#include "engine/host/screen.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/input_utility.h"
#include "packages/timeline/timeline.h"
#include "world/camera_brain_changer.h"
#include "world/ending/credit_scroller2.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kSkippedTail = 0.1f;

}  // namespace

void Hospital::OnStart() {
  Screen::SetCursorVisible(false);
  Screen::SetCursorLocked(true);
  Run(Play(ending));
  // Read once, so an unlock during this viewing counts from the next start.
  canSkip = SteamAchievements::IsUnlocked(ACHVType::The_Trudeer_Show);
}

void Hospital::PlayTimeline(Timeline& director) { Run(Play(director)); }

Routine Hospital::Play(Ref<Timeline> director) {
  if (director == ending) {
    LoadBlack->SetActive(true);
    co_await EndOfFrame();
    LoadBlack->SetActive(false);
    BGMManager::StopBGM();
  }
  TimeScaleManager::ToZero();
  CameraBrainChanger::EnableCameraBrainOnTimeline();
  ending->SetTime(0);
  ending->Play();
  // Removed first, so that a second `Play` does not leave two handlers.
  ending->stopped.Remove(*this);
  ending->stopped.Add(*this, [this](Timeline& stopped) { TimelinePlayed(stopped); });
  isTimelinePlaying = true;
}

void Hospital::UpdateMe() {
  // The time check keeps a press during the credits from rewinding to their beginning.
  if (canSkip && InputUtility::GetButtonDown("Menu") && ending->Time() < kCreditsTime) ending->SetTime(kCreditsTime);
}

void Hospital::SkipTimeline() {
  if (ending->Time() < kCreditsTime) ending->SetTime(kCreditsTime);
}

void Hospital::TimelinePlayed(Timeline& director) {
  if (!isTimelinePlaying) return;
  TimeScaleManager::ToOne();
  director.stopped.Remove(*this);
  CameraBrainChanger::DisableCameraBrainOnTimeline();
  isTimelinePlaying = false;
}

void Hospital::AppFocusEvent(bool hasFocus) {
  if (!hasFocus || !isTimelinePlaying) return;
  ending->SetTime(ending->Duration() - kSkippedTail);
  // Clears `isTimelinePlaying`, so another return of focus does not restart the credits.
  TimelinePlayed(*ending);
  creditScroller->StartCreditSuspendingHospital();
}

}  // namespace vandrel
