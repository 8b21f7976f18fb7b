/*
 * Drives the credits by a routine and a per-frame update that meet in `isStarted`. The routine
 * shows the page, times the title card and raises the flag; `UpdateMe` then lowers `currentValue`
 * from 1 to 0 and silences the music at the bottom. In the credits scene the roll starts by
 * itself, elsewhere it waits for a call. Both ways of starting first go through `StopCredit`, so
 * that two rolls do not run together.
 */
#include "world/ending/credit_scroller2.h"

#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/ui/widgets/slider.h"
#include "framework/publisher/lm_core_utils.h"
#include "framework/scene_name.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr float kFastFactor = 5;
/// Real seconds for which the hospital's page stands still after the title card.
constexpr float kHospitalPause = 3;

bool IsIn(std::string_view scene) { return Scenes::Active().Name() == scene; }

}  // namespace

void CreditScroller2::OnStart() {
  HideAndRewind();
  if (IsIn(SceneName::Hospital)) hospitalImage->SetActive(true);
  if (IsIn(SceneName::Credits)) {
    thankYou->alpha = 0;
    StartCredit();
  }
  if (!LMCoreUtils::GetGameConf().ShowContact) forumLogo->SetActive(false);
}

void CreditScroller2::UpdateMe() {
  if (!isStarted) return;
  // At the default speed of 0.02 the page takes 50 real seconds, or 10 when fast.
  currentValue = Clamp01(currentValue - Time::UnscaledDelta() * speed);
  scrollbar->SetValue(currentValue);
  // `isFin` lets the music be silenced only once, and keeps a later `PlayBGM` from starting it
  // again.
  if (isFin || !Approximately(currentValue, 0)) return;
  isFin = true;
  BGMManager::ChangeBGMVolume_Zero();
}

void CreditScroller2::StartCredit() {
  StopCredit();
  creditCotoutine = Run(Roll());
}

void CreditScroller2::StartCreditSuspendingHospital() {
  StopCredit();
  creditCotoutine = Run(RollAtOnce());
}

void CreditScroller2::StopCredit() {
  // On a first start there is no handle, so music that is already playing is left alone.
  if (!creditCotoutine) return;
  // Stopped before the page is hidden, or a pending wait could still bring up the buttons.
  std::exchange(creditCotoutine, std::nullopt)->Stop();
  isStarted = false;
  HideAndRewind();
  BGMManager::DeleteBGM();
}

void CreditScroller2::ChangeSpeed() {
  isFast = !isFast;
  speed = isFast ? speed * kFastFactor : speed / kFastFactor;
}

void CreditScroller2::PlayBGM() {
  if (!isFin) BGMManager::PlayBGM_Credits();
}

Routine CreditScroller2::Roll() {
  Show(true);
  isStarted = false;
  currentValue = 1;
  title->SetActive(false);
  co_await EndOfFrame();
  if (IsIn(SceneName::Credits)) {
    PlayBGM();
  } else {
    title->SetActive(true);
    co_await RealSeconds(wait);
  }
  title->SetActive(false);
  if (IsIn(SceneName::Hospital)) co_await RealSeconds(kHospitalPause);
  co_await ScrollAndShowButtons();
}

Routine CreditScroller2::RollAtOnce() {
  Show(true);
  currentValue = 1;
  co_await NextFrame();
  isStarted = false;
  title->SetActive(false);
  co_await EndOfFrame();
  PlayBGM();
  co_await ScrollAndShowButtons();
}

Routine CreditScroller2::ScrollAndShowButtons() {
  isStarted = true;
  co_await RealSeconds(waitButton);
  Screen::FreeCursor();
  ButtonParent->Get<SelectableButtonParent>()->SetActive(true);
  if (IsIn(SceneName::CityFutureBossDeer2)) SteamAchievements::Unlock(ACHVType::_13th_Deer);
  if (IsIn(SceneName::Hospital)) SteamAchievements::Unlock(ACHVType::The_Trudeer_Show);
}

void CreditScroller2::Show(bool shown) {
  canvasGroup->alpha = shown ? 1 : 0;
  canvasGroup->interactable = canvasGroup->blocksPointer = shown;
}

void CreditScroller2::HideAndRewind() {
  Show(false);
  currentValue = 1;
  // Written here because `UpdateMe` moves the bar only while `isStarted` is set.
  scrollbar->SetValue(1);
  ButtonParent->SetActive(false);
}

}  // namespace vandrel
