/*
 * Turns trigger contacts and button events into changes of the worn list, `CurrentEquipTypes`. A
 * contact remembers one pickup, a press of "Mount" consumes it through `Equip`, and a full hold
 * runs `Unequip` on the last entry. Attack presses go to every item in the list, and the piles,
 * the antlers and the save are worked out from it. So whatever changes the list must call
 * `ArrangeWorn` and `AntlersCheck` afterwards.
 */
#include "player/equipment/v_equip_checker.h"

#include <algorithm>

#include "combat/key_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/storage/store.h"
#include "engine/ui/image.h"
#include "framework/data/constant_scriptable.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "framework/ui/ui_manager.h"
#include "player/equipment/v_equip_changer.h"
#include "player/equipment/v_equip_gun.h"
#include "player/equipment/wearables.h"
#include "player/riding/v_vehicle_checker.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"
#include "world/city_timeline_manager.h"
#include "world/era_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

constexpr int kEquipSound = 9;
constexpr int kUnequipSound = 8;
constexpr int kKeySound = 41;

void SetUnequipFill(float fill) {
  if (const auto hud = UIManager::Instance(); hud && hud->UnequipTimer) hud->UnequipTimer->fillAmount = fill;
}

// Does nothing when either end is unset, so a missing bone leaves the parent where it hung before.
void HangOn(const Ref<Object>& parent, const Ref<Object>& bone) {
  if (parent && bone) parent->SetParent(bone, Keep::Local);
}

// A skin without an entry borrows the deer's bone. A table that lacks both makes `at` throw.
Ref<Object> BoneFor(const VEquipChecker::SkinTable& table) {
  const auto found = table.find(VandrelManager::CurrentSkin());
  return found != table.end() ? found->second : table.at(SkinType::Deer);
}

}  // namespace

bool VEquipChecker::CanEquip() const { return currentVEquipChanger && VandrelManager::StateIsNormalOrHuman(); }

bool VEquipChecker::CanUnquip() const { return IsEquiped() && VandrelManager::StateIsNormalOrHuman(); }

std::vector<VEquipType> VEquipChecker::SavedEquipedItemIndex() {
  std::vector<VEquipType> types;
  for (const int number : SaveFile().Load(SaveKeyUtility::EquipedItemIndex, std::vector<int>())) {
    const auto type = EnumFromNumber<VEquipType>(number);
    // A key is used up by `Equip` and never joins the worn list, and `Other` stands for no pickup,
    // so both are dropped like unknown numbers: a saved 2, 32, 12 gives back the pistol and the
    // boots.
    if (!type || type == VEquipType::Key || type == VEquipType::Other) {
      LogWarning("Skipped the saved equipment number {}, which names no item", number);
      continue;
    }
    types.push_back(*type);
  }
  return types;
}

bool VEquipChecker::IsSavedEquipedItemIndex() { return !SavedEquipedItemIndex().empty(); }

VEquipment& VEquipChecker::Item(VEquipType type) const { return *VEquipments.at(type).Equipment; }

// Puts the saved items on in their saved order, so the last one put on is again the first to come
// off. It calls `OnEquip` directly, so a load plays no sound or cut-scene and counts no gun.
void VEquipChecker::OnStart() {
  // The return for the two eras below would otherwise skip the antlers.
  AntlersCheck();
  const EraType era = EraManager::CurrentEra();
  if (era == EraType::Space || era == EraType::BossDeer) return;
  for (const VEquipType type : SavedEquipedItemIndex()) {
    // `Item` throws for a type that the table lacks, so this must come first.
    if (!VEquipments.contains(type)) {
      LogWarning("Skipped the saved equipment {}, which this player cannot wear", EnumName(type));
      continue;
    }
    // There is one item per type. A second entry would stay in the list after the first `Unequip`
    // had hidden the item.
    if (std::ranges::find(CurrentEquipTypes, type) != CurrentEquipTypes.end()) continue;
    Item(type).OnEquip();
    CurrentEquipTypes.push_back(type);
  }
  ArrangeWorn();
  AntlersCheck();
}

// Runs through the list in the order worn, counting head and back separately. Once the places run
// out, further items share the last one: three stacked head items with two `headSlots` go to
// places 0, 1 and 1.
void VEquipChecker::ArrangeWorn() {
  size_t onHead = 0, onBack = 0;
  for (const VEquipType type : CurrentEquipTypes) {
    const VEquipInfo& info = VEquipments.at(type);
    if (!info.Stacked) continue;
    Object& item = info.Equipment->object;
    // Whatever does not hang directly on the spine parent counts towards the head pile.
    const bool back = item.Parent() == EquipParent_Spine;
    const std::vector<Vec3>& slots = back ? backSlots : headSlots;
    size_t& next = back ? onBack : onHead;
    // With no places, `slots.size() - 1` would wrap around and the index would run past the end.
    if (slots.empty()) continue;
    item.SetLocalPosition(slots[std::min(next++, slots.size() - 1)]);
  }
}

void VEquipChecker::OnTriggerStay(Collider& other) {
  // The first pickup touched stays current until it is left or taken. As this runs on contact
  // rather than on entry, another pickup still in reach takes over afterwards.
  if (currentVEquipChanger || !other.object.HasTag(ConstantScriptable::Tag_Equip)) return;
  currentVEquipChanger = other.object.Get<VEquipChanger>();
}

void VEquipChecker::OnTriggerExit(Collider& other) {
  if (!currentVEquipChanger || !other.object.HasTag(ConstantScriptable::Tag_Equip)) return;
  if (other.object.GetInParent<VEquipChanger>() == currentVEquipChanger) currentVEquipChanger = nullptr;
}

void VEquipChecker::UpdateMe() {
  for (const Ref<Component>& aim : {lookAt, lookAt_Tiger, lookAt_Bear}) {
    if (aim) aim->SetEnabled(isLooking);
  }
  if (const auto buttons = TouchButtonManager::Instance()) buttons->ButtonSetActive_Action(CanEquip(), SubAction::Gun);
}

VEquipType VEquipChecker::CurrentEquipType() const {
  return currentVEquipChanger ? currentVEquipChanger->EquipType : VEquipType::Other;
}

bool VEquipChecker::GetButtonDown_Mount() {
  // The hold counts from zero even when this press puts something on, so keeping the button down
  // for `unequipTime` takes the last item off again.
  pressedTime = 0;
  SetUnequipFill(0);
  if (!CanEquip()) return false;
  return Equip();
}

// With `unequipTime` at 1 and frames of 0.25 the dial shows 0.25, 0.5 and 0.75, and the fourth
// frame takes the item off. The time then starts over, so holding on removes one more item per
// period.
void VEquipChecker::GetButton_Mount() {
  pressedTime += Time::Delta();
  const float ratio = pressedTime / unequipTime;
  SetUnequipFill(std::min(ratio, 1.f));
  if (ratio < 1) return;
  pressedTime = 0;
  SetUnequipFill(0);
  Unequip();
}

void VEquipChecker::GetButtonUp_Mount() {
  pressedTime = 0;
  SetUnequipFill(0);
}

// Needs a current pickup, which `GetButtonDown_Mount` makes sure of through `CanEquip`.
bool VEquipChecker::Equip() {
  const VEquipType type = currentVEquipChanger->EquipType;
  const Ref<Object> pickup = currentVEquipChanger->object.Parent();
  // Type and pickup are read before this line because the reference is gone after it. Clearing it
  // lets the next contact set a new one.
  currentVEquipChanger = nullptr;
  if (type == VEquipType::Key) {
    if (pickup) pickup->Destroy();
    KeyManager::GetKey(1);
    SoundManager::PlaySound(kKeySound);
    return true;
  }

  VEquipment& item = Item(type);
  item.OnEquip();
  // Taking a type that is already worn moves it to the end, so it is the next to come off: AK47,
  // Boots plus another AK47 becomes Boots, AK47. The cut-scene is considered only for a type that
  // was not worn.
  if (const auto worn = std::ranges::find(CurrentEquipTypes, type); worn != CurrentEquipTypes.end()) {
    CurrentEquipTypes.erase(worn);
  } else {
    GunTimelineCheck(type);
  }
  CurrentEquipTypes.push_back(type);
  ArrangeWorn();
  if (pickup) pickup->Destroy();
  SoundManager::PlaySound(kEquipSound);
  AntlersCheck();
  SteamAchievements::CountGun();

  // The attack button went down before this item was worn, so `GetButtonDown_Attack` never reached
  // it. It is started here, or it would idle until the next press.
  if (isAttacking && VandrelManager::StateEquals(VSTATE::Normal)) {
    if (const auto player = VandrelManager::Instance(); player && player->Animator_Normal) {
      player->Animator_Normal->SetBool("IsAttacking", false);
    }
    item.Use_Start();
  }
  return true;
}

bool VEquipChecker::Unequip() {
  if (!IsEquiped()) return false;
  const VEquipType type = CurrentEquipTypes.back();
  // The entry goes first, so that `ArrangeWorn` closes the gap and `AntlersCheck` no longer counts
  // this item.
  CurrentEquipTypes.pop_back();
  const VEquipInfo& info = VEquipments.at(type);
  const Vec3 where = info.Equipment->object.Position();
  info.Equipment->OnUnequip();
  ArrangeWorn();
  if (info.PickupTemplate) info.PickupTemplate.Instantiate({.position = where});
  SoundManager::PlaySound(kUnequipSound);
  AntlersCheck();
  return true;
}

bool VEquipChecker::GetButtonDown_Attack() {
  if (EraManager::CurrentEra() == EraType::Space) isLooking = true;
  // Set even with nothing worn, so that `Equip` can start an item taken during the press.
  isAttacking = true;
  if (!IsEquiped()) return false;
  isLooking = true;
  for (const VEquipType type : CurrentEquipTypes) Item(type).Use_Start();
  return IsEquipedGun();
}

void VEquipChecker::GetButtonUp_Attack() {
  isLooking = false;
  isAttacking = false;
  for (const VEquipType type : CurrentEquipTypes) Item(type).Use_Finish();
}

bool VEquipChecker::IsEquipedGun() const {
  // The cast accepts any class derived from `VEquip_Gun`, the rocket pods included, so a new gun
  // needs no entry here.
  return std::ranges::any_of(CurrentEquipTypes,
                             [this](VEquipType type) { return dynamic_cast<const VEquip_Gun*>(&Item(type)); });
}

// The bones are chosen by the current skin, so a new skin must be set before this call. The
// right-hand parent moves only for the human form and otherwise stays where it was.
void VEquipChecker::ChangeEquipPosition_ByState(VSTATE state) {
  if (state == VSTATE::Ride) {
    HangOn(EquipParent, EquipTransform_Head_Ride);
    HangOn(EquipParent_Spine, EquipTransform_Spine_Ride);
  } else if (state == VSTATE::Human) {
    HangOn(EquipParent, BoneFor(EquipTransform_Head_Human));
    HangOn(EquipParent_Spine, BoneFor(EquipTransform_Spine_Human));
    HangOn(GrabParent_RightHand, BoneFor(GrabTransform_RightHand));
  } else {
    HangOn(EquipParent, BoneFor(EquipTransform_Head_Normal));
    HangOn(EquipParent_Spine, BoneFor(EquipTransform_Spine_Normal));
  }
  // Must follow the moves above: it zeroes the local pose, which puts the parents exactly on their
  // new bones.
  EquipParentSetup();
  if (boots) boots->StateChanged(state);
}

void VEquipChecker::EquipParentSetup() {
  const auto player = VandrelManager::Instance();
  const bool inVehicle = player && player->VRiderScript && player->VRiderScript->VVehicleCheckerScript &&
                         player->VRiderScript->VVehicleCheckerScript->IsRiding();
  for (const Ref<Object>& parent : {EquipParent, EquipParent_Spine, GrabParent_RightHand}) {
    if (!parent) continue;
    parent->SetLocalPosition(kZero);
    parent->SetLocalRotation({});
  }
  // In a vehicle the parents are hidden with everything on them, while the worn list stays as it
  // is.
  if (EquipParent) EquipParent->SetActive(!inVehicle);
  if (EquipParent_Spine) EquipParent_Spine->SetActive(!inVehicle);
  AntlersCheck();
}

void VEquipChecker::AntlersCheck() {
  if (AntlersParent) AntlersParent->SetActive(VandrelManager::CurrentSkin() == SkinType::Deer && !IsEquipedGun());
}

void VEquipChecker::GunTimelineCheck(VEquipType type) {
  if (type != VEquipType::DesertEagle || EraManager::CurrentEra() != EraType::Future) return;
  if (!VandrelManager::Instance() || VandrelManager::CurrentSkin() != SkinType::Deer) return;
  const auto saves = SaveDataManager::Instance();
  const auto cutScenes = CityTimelineManager::Instance();
  // If a manager is missing, nothing is marked as played, so a later pistol can still bring the
  // scene.
  if (!saves || !cutScenes || saves->Load(SaveKeyUtility::GunTimelinePlayed, false)) return;
  cutScenes->PlayTimeline(PlayableType::Gun);
  saves->Save(SaveKeyUtility::GunTimelinePlayed, true);
}

void VEquipChecker::Fire() {
  if (gunAnimator) gunAnimator->Play("shot", 0, 0);
}

void VEquipChecker::Fire_Spine() {
  if (gunAnimator_Spine) gunAnimator_Spine->Play("shot", 0, 0);
}

void VEquipChecker::SaveTypes(const char* key, const std::vector<VEquipType>& types) {
  std::vector<int> numbers;
  // The order is kept, as `OnStart` puts the items on in it.
  for (const VEquipType type : types) numbers.push_back(ToInt(type));
  SaveFile().Save(key, numbers);
}

void VEquipChecker::SaveEquip() {
  SaveTypes(SaveKeyUtility::EquipedItemIndex, CurrentEquipTypes);
  SaveTypes(SaveKeyUtility::UnlockedItemIndex, CurrentEquipTypes);
}

}  // namespace vandrel
