#include "framework/time_scale_manager.h"

#include "combat/enemy_editor_manager.h"
#include "combat/key_manager.h"
#include "framework/publisher/ads/ad_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/settings/settings_gui_manager.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "framework/ui/ui_animation.h"
#include "player/head_controller.h"
#include "player/v_input_manager.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

void SetPaused(bool paused) {
  // The press that opened or closed a menu must not also act in the game.
  VInputManager::InputStopMoment();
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

bool IsShown(const Ref<UIAnimation>& panel) { return panel && panel->IsActive(); }

bool AreOffersUp() {
  const Ref<AdManager> ads = AdManager::Instance();
  if (!ads) return false;
  return (ads->panel_Interstitial && ads->panel_Interstitial->ActiveSelf()) || IsShown(ads->popup_Check) ||
         IsShown(ads->popup_Failed);
}

bool IsKeyPanelUp() {
  const Ref<KeyManager> keys = KeyManager::Instance();
  return keys && IsShown(keys->ShowingCheckPanel);
}

}  // namespace

bool TimeScaleManager::IsPausingScreenUp() {
  return MenuManager::IsOpen() || MenuManagerWithoutUIManager::IsOpen() || AreOffersUp() || IsKeyPanelUp() ||
         EnemyEditorManager::IsOpen() || EnemyEditorManagerFuture::IsOpen() || SettingsGUIManager::IsOpen() ||
         SteamAchievements::IsOpen();
}

void TimeScaleManager::ToZero() { SetPaused(true); }

void TimeScaleManager::ToOne() {
  if (IsPausingScreenUp()) return Log("Still paused under another screen");
  SetPaused(false);
}

void TimeScaleManager::ToOneUnderScreens() { SetPaused(false); }

}  // namespace vandrel
