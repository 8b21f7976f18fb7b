#pragma once

#include <map>

#include "framework/update_from_ex.h"
#include "player/equipment/v_equip_type.h"
#include "player/skin_type.h"
#include "player/vstate.h"

namespace vandrel {

class Animator;
class VEquipChanger;
class VEquipment;
class VEquip_Boots;

/// Holds the player's equipment. Every item that can be worn already hangs hidden on the player; taking a pickup
/// shows its item, and holding "Mount" takes the last one off and drops its pickup again. The worn list is saved.
class VEquipChecker : public UpdateFromExSerialized {
 public:
  struct VEquipInfo {
    /// Hidden on the player until it is worn.
    Ref<VEquipment> Equipment;
    /// Dropped when it is taken off, and by chests.
    Template PickupTemplate;
    /// Takes the next place in the pile on its parent, so that items worn together stand apart.
    bool Stacked = true;
  };
  using SkinTable = std::map<SkinType, Ref<Object>>;

  VEquipChecker() : UpdateFromExSerialized(UpdateOrder::Order2) {}

  /// The parents of what is worn on the head, on the back, and in the human form's right hand.
  Ref<Object> EquipParent;
  Ref<Object> EquipParent_Spine;
  Ref<Object> GrabParent_RightHand;
  /// The bones that those parents hang on, per skin, for the deer's bodies and the human form's.
  SkinTable EquipTransform_Head_Normal, EquipTransform_Head_Human;
  SkinTable EquipTransform_Spine_Normal, EquipTransform_Spine_Human;
  SkinTable GrabTransform_RightHand;
  Ref<Object> EquipTransform_Head_Ride;
  Ref<Object> EquipTransform_Spine_Ride;
  /// Hidden while a gun is worn.
  Ref<Object> AntlersParent;
  /// Every type that a pickup, a chest or a save can name.
  std::map<VEquipType, VEquipInfo> VEquipments;
  /// The places of the pile on the head and on the back, in the order they fill.
  std::vector<Vec3> headSlots, backSlots;
  /// The head-aim components of the deer, the tiger and the bear, which aim only while an item is used.
  Ref<Component> lookAt, lookAt_Tiger, lookAt_Bear;

  Ref<VEquipChanger> currentVEquipChanger;
  /// In the order they were put on.
  std::vector<VEquipType> CurrentEquipTypes;
  /// The recoil of the head mount and of the back mount; each has a state "shot".
  Ref<Animator> gunAnimator, gunAnimator_Spine;
  bool isLooking = false;
  bool isAttacking = false;
  Ref<VEquip_Boots> boots;
  /// How long "Mount" must be held to take the last item off.
  float unequipTime = 1;
  /// How long "Mount" has been held.
  float pressedTime = 0;

  bool IsEquiped() const { return !CurrentEquipTypes.empty(); }
  bool CanEquip() const;
  bool CanUnquip() const;
  /// The saved list names at least one item.
  static bool IsSavedEquipedItemIndex();
  /// The saved list, without numbers that name no item, which are skipped with a warning.
  static std::vector<VEquipType> SavedEquipedItemIndex();

  /// Answers whether it put something on.
  bool GetButtonDown_Mount();
  /// Every frame that "Mount" is held: takes the last item off once it has been held `unequipTime`.
  void GetButton_Mount();
  void GetButtonUp_Mount();
  bool Equip();
  bool Unequip();
  /// Uses every item; answers whether one is a gun, which stands in for the deer's own attack.
  bool GetButtonDown_Attack();
  void GetButtonUp_Attack();
  bool IsEquipedGun() const;
  /// Of the pickup in reach; `Other` without one.
  VEquipType CurrentEquipType() const;

  /// Hangs the parents on the bones of that state's body.
  void ChangeEquipPosition_ByState(VSTATE state);
  void EquipParentSetup();
  void AntlersCheck();
  /// The first pistol of a run, taken by the deer in the future, plays its cut-scene.
  void GunTimelineCheck(VEquipType type);
  void Fire();
  void Fire_Spine();
  void SaveEquip();
  /// Saves a list of types by number, which outlives a renamed type.
  static void SaveTypes(const char* key, const std::vector<VEquipType>& types);

  void UpdateMe() override;

 private:
  void OnStart() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// The item worn for `type`; throws for a type that the table lacks.
  VEquipment& Item(VEquipType type) const;
  /// Puts each worn item that stacks in the next place of its parent's pile.
  void ArrangeWorn();
};

}  // namespace vandrel
