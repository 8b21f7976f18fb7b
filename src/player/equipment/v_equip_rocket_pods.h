#pragma once

#include "player/equipment/v_equip_gun.h"

namespace vandrel {

class HomingMissile;

/// Paints what the neck aims at while the button is held, marking each on the HUD, and sends a homing missile at each
/// painted target on release, or every `fInterval` while held.
class VEquip_RocketPods : public VEquip_Gun {
 public:
  struct Mark {
    /// A child of the HUD's `MissileTargetParent`.
    Ref<Object> marker;
    Ref<Collider> target;
  };

  VEquip_RocketPods() { SetUpdateOrder(static_cast<int>(UpdateOrder::Order0)); }

  /// At least one for each marker.
  Refs<HomingMissile> Missiles;
  /// A salvo has gone since the button was last held.
  bool isFired = true;
  std::vector<Mark> TargetDictionary;
  /// The least time between salvos.
  float coolTime = 2;
  float firedTime = 0;
  /// The salvo period while the button is held.
  float fInterval = 2;
  float fTime = 0;

  void Fire() override {}
  void UpdateMe() override;
  void DicitionaryInit();
  void AddTargetCheck();
  bool DictionaryContainsOrMax(const Collider& collider) const;
  void DicitionaryAdd(Collider& collider);
  void FireMissle();
  void UpdateMarks();

 protected:
  void OnWake() override;
};

}  // namespace vandrel
