/*
 * Sets up the HUD at the start of a scene, switches it together with the touch controls, and turns
 * the zone the player stands in into notices and an action on the touch button. The touch controls
 * may be absent, so each use of them tests for the instance first.
 */
#include "framework/ui/ui_manager.h"

#include "framework/data/data_asset_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

void OfferAction(bool on, SubAction action) {
  if (const auto touch = TouchButtonManager::Instance()) touch->ButtonSetActive_Action(on, action);
}

// The `Key` test is a range, so the order of the enumerators in `ZoneType` matters: a zone placed
// between `ShowingFlight` and `ShowingFish` gets `Key` too.
SubAction ActionOf(ZoneType zone) {
  if (zone == ZoneType::Bread) return SubAction::Bread;
  return zone >= ZoneType::ShowingFlight && zone <= ZoneType::ShowingFish ? SubAction::Key : SubAction::Go;
}

}  // namespace

void UIManager::OnWake() {
  SingletonSerializedBehaviour::OnWake();
  // Waking the base can end with this object destroyed, and then the panels must be left alone.
  if (IsDestroyed()) return;
  MenuGuid->SetActive(false);
  Canvas = object.Get<vandrel::Canvas>();
  CanvasEnabled(DataAssetManager::VANDRELSetting().UIActive);
  // clang-format off
  SetActive(false, {RideButton, GetOffButton, HaveButton, GetUpButton, DiedPanel, ZoneButton, EquipButton,
                    UnequipButton, DevelopperComment, EnemyEditorVoice, UnderDevMark, CivilButtonsPanel, TargetRobo,
                    RoboButton, CamDistanceButton, CautionZone_Reset, CautionZone_Dog, BeDeerButton,
                    CautionZone_TimeTravel, JumpButton, UpDownButton, FlightUnitButton, DragonFlyButton,
                    SushiExplodeButton});
  // clang-format on
  CivilPanel->object.SetActive(false);
  for (const Ref<Object>& mark : MissileTargetParent->Children()) mark->SetActive(false);
}

void UIManager::CanvasEnabled(bool enabled) {
  if (const Ref<UIManager> hud = Instance()) {
    hud->object.Get<vandrel::Canvas>()->SetEnabled(enabled);
    hud->DeerHPBarCanvas->SetEnabled(enabled);
  }
  if (const auto touch = TouchButtonManager::Instance()) {
    touch->AllButtonSetActive(enabled);
    // A latched button is let go by a second tap, which a hidden one cannot get, so its control
    // would stay held.
    if (!enabled) touch->FinishAll();
  }
}

void UIManager::SetActive(bool, const Refs<UIAnimation>& panels) {
  // Goes to the object itself, because `Disactivate` may wait for a tween and would leave the
  // panels up until then.
  for (const Ref<UIAnimation>& panel : panels) panel->object.SetActive(false);
}

// Clears the notices of the last zone, then lets the new zone show its own. The switch does not
// look at `active`, so leaving has to come with a zone that has no case, such as `Other`.
void UIManager::ZoneButtonActive(bool active, ZoneType zone) {
  for (const auto& notice : {CautionZone_Reset, CautionZone_TimeTravel, EnemyEditorVoice}) notice->SetActive(false);
  switch (zone) {
    case ZoneType::Othello:
    case ZoneType::AnimalPuzzle:
    case ZoneType::BossDeer:
      CautionZone_Reset->SetActive(true);
      break;
    case ZoneType::EnemyEditor:
      // Until that level is reached, the notice takes the place of the action.
      if (!SaveKeyUtility::IsReachedLV_B()) return EnemyEditorVoice->SetActive(true);
      break;
    case ZoneType::Bread:
      // With the bread skin already on there is nothing to offer, so the action is withdrawn even
      // on entering.
      if (VandrelManager::CurrentSkin() == SkinType::Bread) return OfferAction(false, SubAction::Bread);
      break;
    case ZoneType::TimeTravel:
      return CautionZone_TimeTravel->SetActive(true);
    case ZoneType::DLC_Induction:
      return;
    default:
      break;
  }
  if (active) return OfferAction(true, ActionOf(zone));
  // These are the three that `ActionOf` can return. The others belong to other callers and stay as
  // they are.
  for (const SubAction action : {SubAction::Go, SubAction::Bread, SubAction::Key}) OfferAction(false, action);
}

}  // namespace vandrel
