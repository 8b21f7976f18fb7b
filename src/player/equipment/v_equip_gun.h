#pragma once

#include "framework/data/effect_data_scriptable.h"
#include "player/equipment/gun_type.h"
#include "player/equipment/v_equipment.h"
#include "player/v_attack_type.h"

namespace vandrel {

class ParticleSystem;
class RayController;
class VEquipChecker;

/// A worn gun: while in use it fires once its interval has passed, from its muzzles in turn, at what the neck aims at.
class VEquip_Gun : public VEquipment {
 public:
  vandrel::VAttackType VAttackType = VAttackType::Other;
  GunType gunType = GunType::Other;
  /// The muzzles, used in turn, and a shell ejector for each.
  Refs<Object> FireFXParent;
  Refs<Object> ShellFXParent;
  Refs<ParticleSystem> FireFXList;
  Refs<ParticleSystem> ShellFXList;
  Effect_Gun effect_Gun;
  size_t currentGunIndex = 0;
  float lastFiredTime = 0;
  Ref<RayController> RayCTRL;

  void OnEquip() override;
  /// Finds its effects and the aim, once; every equip runs it.
  void Setup();
  void FixedUpdateMe() override;
  /// One shot.
  virtual void Fire();
  /// A shot's flash, shell, sound, shake and kick, without a bullet; answers where it leaves the gun.
  Vec3 FireFXOnly();
  /// Kicks the neck back, away from the camera's view.
  void DeerBlowOff();

 protected:
  /// The point under the aim, or else the far end of the aim line.
  Vec3 AimPoint() const;
  /// Where a shot from `muzzle` at `aim` sets off: the muzzle, unless it has gone past the point in the sights.
  static Vec3 ShotStart(Vec3 muzzle, Vec3 aim);
  Ref<VEquipChecker> holder;
};

// Guns that differ only in their content: attack, gun type, effect row and model.
class VEquip_AK47 : public VEquip_Gun {};
class VEquip_DesertEagle : public VEquip_Gun {};
class VEquip_Remington : public VEquip_Gun {};
class VEquip_GLA01 : public VEquip_Gun {};
class VEquip_Rpg : public VEquip_Gun {};
class VEquip_GoldenGun : public VEquip_Gun {};

}  // namespace vandrel
