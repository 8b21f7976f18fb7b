/*
 * Pauses and resumes the game through one helper, so that the player's scripts, the time scale,
 * the vibration and the touch buttons change together. ToOne alone checks for open screens first;
 * the other two act at once.
 */
#include "framework/time_scale_manager.h"

#include "framework/ui/input_utility.h"
#include "framework/ui/menu/modal_screen.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "player/head_controller.h"
#include "player/v_input_manager.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

void SetPaused(bool paused) {
  // The press that opened or closed a menu must not also act in the game.
  VInputManager::InputStopMoment();
  // A scene may have no player. That is only logged, and the time scale, vibration and touch
  // buttons are still set.
  if (const Ref<VandrelManager> player = VandrelManager::Instance()) {
    player->HeadControllerScript->TimeScaleChange(paused);
    player->VRiderScript->TimeScaleChange(paused);
  } else {
    Log("{}", paused ? "ないzero！！" : "ないone！！");
  }
  Time::SetScale(paused ? 0 : 1);
  InputUtility::ActiveDevice().StopVibration();
  if (const auto touch = TouchButtonManager::Instance()) touch->AllButtonSetActive(!paused);
}

}  // namespace

bool TimeScaleManager::IsPausingScreenUp() { return ModalScreen::IsAnyUp(); }

void TimeScaleManager::ToZero() { SetPaused(true); }

void TimeScaleManager::ToOne() {
  if (IsPausingScreenUp()) return Log("Still paused under another screen");
  SetPaused(false);
}

void TimeScaleManager::ToOneUnderScreens() { SetPaused(false); }

}  // namespace vandrel
