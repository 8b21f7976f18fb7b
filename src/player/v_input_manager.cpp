/*
 * Polls the buttons each frame and passes them down a chain of checks. UpdateInput runs these in a
 * fixed order, and one that answers true ends the frame, so moving a check changes who gets a
 * shared button such as "Menu" or "Mount". Releases of "Attack" and "Human" are tested before the
 * screens and the pause menu, so that letting go is noticed even while one is open. What remains
 * reaches the player through one route chosen by state.
 */
#include "player/v_input_manager.h"

#include "engine/host/screen.h"
#include "engine/storage/store.h"
#include "framework/publisher/ads/ad_manager.h"
#include "framework/publisher/ads/game_ad_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/scene_changer.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/menu/modal_screen.h"
#include "framework/ui/settings/settings_manager.h"
#include "framework/ui/ui_manager.h"
#include "packages/tween/tweens.h"
#include "player/equipment/v_equip_checker.h"
#include "player/equipment/v_equip_type.h"
#include "player/head_controller.h"
#include "player/human/v_grab_checker.h"
#include "player/skins/v_mesh.h"
#include "player/v_attack.h"
#include "player/v_rider.h"
#include "player/v_status.h"
#include "player/v_treasure_checker.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"
#include "world/era_manager.h"
#include "world/zone_manager.h"

namespace vandrel {

using InputUtility::GetButton;
using InputUtility::GetButtonDown;
using InputUtility::GetButtonUp;

namespace {

// Seconds of real time after the start in which "Menu" does not open the pause menu.
constexpr float kMenuDelay = 2;
constexpr float kInputPause = 0.1f;

// Empties both saved lists first, so the loss is already stored when the scene changes.
void ForfeitEquipment() {
  for (const char* key : {SaveKeyUtility::EquipedItemIndex, SaveKeyUtility::UnlockedItemIndex}) {
    SaveFile().Save(key, std::vector<VEquipType>());
  }
  GameAdManager::Instance()->ShowInterstitial();
}

}  // namespace

void VInputManager::Vibrate(float left, float right) {
  if (SettingsManager::Current().Vibration) InputUtility::ActiveDevice().Vibrate(left, right);
}

void VInputManager::Vibrate(float left, float right, float seconds) {
  const auto manager = Instance();
  if (!manager || !SettingsManager::Current().Vibration) return;
  Vibrate(left, right);
  // Without this the older stop would cut the new vibration short: of two one-second calls at 0 s
  // and 0.8 s, the second would end at 1 s instead of 1.8 s.
  manager->tween.Kill();
  manager->tween = Tweens::Delay(*manager, seconds, [] { Vibrate(0, 0); }).Unscaled();
}

void VInputManager::InputStopMoment() {
  if (const auto manager = Instance()) manager->InputStopOneFrame();
}

Routine VInputManager::StopInput() {
  // A call during the pause does not lengthen it, and input that was already off is not switched
  // on by it.
  if (!VandrelManager::Instance() || !IsEnableInput) co_return;
  IsEnableInput = false;
  co_await RealSeconds(kInputPause);
  IsEnableInput = true;
}

void VInputManager::PressedRetryButton() {
  ForfeitEquipment();
  SceneChanger::Reload();
}

void VInputManager::PressedRetryButton_WithW() { AdManager::Instance()->ShowReward(RewardType::Equip); }
void VInputManager::PressedTitleButton() { ForfeitEquipment(); }

void VInputManager::OnStart() {
  Vibrate(0, 0, 0);
  Tweens::Delay(*this, kMenuDelay, [this] { isEnableMenu = true; }).Unscaled();
  d = VandrelManager::Instance();
}

void VInputManager::UpdateInput() {
  if (!IsEnableInput || EraManager::IsTravering()) return;
  Check_Cursor();
  if (Check_Dead()) return;
  Check_GameFinished();
  if (Check_Timeline()) return;
  Check_AttackFinish();
  Check_HumanFinish();
  if (Check_Screens() || Check_Menu()) return;
  // With time stopped the menu and the releases above still work, but no press gets through to the
  // player below.
  if (TimeScaleManager::TimeScale() == 0 || Check_SkinFinish() || Check_VANDREL()) return;
  Check_Zone();
}

void VInputManager::Check_Cursor() {
  if (!Screen::IsCursorVisible()) Screen::SetCursorVisible(true);
  if (Screen::IsCursorLocked()) Screen::SetCursorLocked(false);
}

bool VInputManager::Check_Dead() {
  // Either sign of death is enough: the Dead state, or health used up in another state.
  if (!VandrelManager::StateEquals(VSTATE::Dead) && d->VStatusScript->DeerHP > 0) return false;
  if (GetButtonDown("Menu")) SceneChanger::Reload();
  return true;
}

void VInputManager::Check_GameFinished() {
  if (IsGameFinished && GetButtonDown("Menu")) SceneChanger::Reload();
}

bool VInputManager::Check_Timeline() {
  const auto cutScenes = CityTimelineManager::Instance();
  if (!cutScenes || !cutScenes->IsTimelinePlaying()) return false;
  if (GetButtonDown("Menu")) cutScenes->SkipTimeline();
  return true;
}

void VInputManager::Check_AttackFinish() {
  // The exchange stores the present state and returns the last one, so true then false is a
  // release. Comparing held states also catches a button let go while the chain was ending
  // earlier, where a one-frame release would be missed.
  if (std::exchange(isAttacking, GetButton("Attack")) && !isAttacking) d->AttackFinish();
}

void VInputManager::Check_HumanFinish() {
  // Tests the held button, so a release during a cut-scene takes effect on the first frame that
  // gets here.
  if (!VandrelManager::StateEquals(VSTATE::Human) || GetButton("Human")) return;
  d->BecomeDeerFrom(VSTATE::Human);
  d->VGrabCheckerScript->DontGrab();
}

bool VInputManager::Check_Screens() { return ModalScreen::TakePresses(); }

bool VInputManager::Check_Menu() {
  if (!isEnableMenu || !MenuManager::Instance() || !GetButtonDown("Menu")) return false;
  MenuManager::Instance()->DoMenu(!MenuManager::IsOpen());
  return true;
}

// As the deer, SkinReset answers false and the same "Neck" press goes on to the routes.
bool VInputManager::Check_SkinFinish() { return GetButtonDown("Neck") && d->VMeshScript->SkinReset(true); }

bool VInputManager::Check_VANDREL() {
  if (RouteMount()) return true;
  // One copy for all three tests, so a deer that turns human in RouteDeer does not also run
  // RouteHuman in the same frame.
  const VSTATE state = VandrelManager::CurrentSTATEValue();
  if (state == VSTATE::Normal || state == VSTATE::Ragdoll) RouteDeer();
  if (state == VSTATE::Ride) RouteRider();
  if (state == VSTATE::Human) RouteHuman();
  // False even after a route has run, so a "Mount" press that nobody took still reaches
  // Check_Zone.
  return false;
}

bool VInputManager::RouteMount() {
  // The order is the priority: treasure, then equipment, then riding, and the first to answer true
  // keeps the press from the others.
  if (GetButtonDown("Mount") &&
      (d->VTreasureChecker->GetButtonDown_Mount() || d->VEquipCheckerScript->GetButtonDown_Mount() ||
       d->VRiderScript->GetButtonDown_Mount())) {
    return true;
  }
  if (GetButton("Mount")) d->VEquipCheckerScript->GetButton_Mount();
  if (GetButtonUp("Mount")) {
    // A hold that is let go starts from zero the next time.
    d->VEquipCheckerScript->pressedTime = 0;
    UIManager::Instance()->UnequipTimer->fillAmount = 0;
  }
  return false;
}

void VInputManager::RouteDeer() {
  HeadController& head = *d->HeadControllerScript;
  if (GetButtonDown("Jump")) {
    head.GetButtonDown_Jump();
    d->VAttackScript->GetButtonUp_Attack(true);
  }
  if (GetButtonDown("Neck")) {
    head.GetButtonDown_Neck();
  } else if (GetButtonUp("Neck")) {
    head.GetButtonUp_Neck();
  }
  if (GetButtonDown("Human") && VandrelManager::StateEquals(VSTATE::Normal)) {
    d->BecomeHuman();
    d->VGrabCheckerScript->GetButtonDown_Human();
  }
  // Equipment is asked first, and the deer's own attack starts only if it declines.
  if (GetButtonDown("Attack") && !d->VEquipCheckerScript->GetButtonDown_Attack()) {
    d->VAttackScript->GetButtonDown_Attack();
  }
}

void VInputManager::RouteRider() {
  // Does nothing on other mounts, since VRider finds no dragon and drops the calls.
  Check_Dragon();
  if (GetButtonDown("Jump")) {
    d->VRiderScript->GetButtonDown_Jump();
    d->VAttackScript->GetButtonUp_Attack(true);
  }
  d->VRiderScript->Update_Rider(VandrelManager::MoveInput());
  if (GetButtonDown("Attack")) d->VRiderScript->GetButtonDown_Attack();
}

void VInputManager::RouteHuman() {
  if (GetButtonDown("Jump")) d->VAttackScript->GetButtonUp_Attack(true);
  if (GetButtonDown("Attack")) d->VAttackScript->GetButtonDown_Attack();
}

void VInputManager::Check_Dragon() {
  VRider& rider = *d->VRiderScript;
  if (GetButtonUp("Jump")) rider.GetButtonUp_Jump();
  if (GetButtonDown("Human")) rider.GetButtonDown_Human();
  if (GetButtonUp("Human")) rider.GetButtonUp_Human();
  if (GetButtonUp("Attack")) rider.GetButtonUp_Attack();
  if (GetButtonDown("Neck")) rider.GetButtonDown_Neck();
}

void VInputManager::Check_Zone() {
  if (ZoneManager::Instance() && GetButtonDown("Mount")) ZoneManager::LoadZoneScnene();
}

}  // namespace vandrel
