#pragma once

#include <map>
#include <optional>

#include "engine/animation/state_hook.h"
#include "player/equipment/v_equipment.h"
#include "player/skin_type.h"
#include "player/vstate.h"

namespace vandrel {

class AudioSource;
class Kestova;
class ParticleSystem;
class RigidBody;

/// Doubles the pace of the run, and shows the boots that fit the body the player is in.
class VEquip_Boots : public VEquipment {
 public:
  using BootsTable = std::map<VSTATE, Refs<Object>>;

  /// For the deer, and for the other skins but the loaf, which has none.
  BootsTable Boots, Boots_Tiger, Boots_Bear, Boots_You, Boots_Giraffe;
  Refs<Object> LastActivatedBootsObjs;
  SkinType currentSkin = SkinType::Deer;

  void OnEquip() override;
  void OnUnequip() override;
  void StateChanged(VSTATE state);
  void SkinChanged(SkinType skin);
  const BootsTable* GetBoots(SkinType skin) const;

 private:
  void HideLast();
};

/// Jump jets: higher jumps, with a burst from the jets at each.
class VEquip_LA : public VEquipment {
 public:
  Ref<ParticleSystem> Jet_R, Jet_L;
  Ref<AudioSource> sfx_exp_boost;
  /// After the deer's jump starts.
  float waitTime = 0.2f;
  float coolTime = 1;
  float lastTime = -kInfinity;

  void OnEquip() override;
  void OnUnequip() override;
  void OnJump_Human();
  void OnJump_Deer();
  void UpdateMe() override;

 private:
  Routine BurstSoon();
  void EffectPlay();
  bool deerWasGrounded = true;
  /// The human form's own jump, given back when the jets come off.
  std::optional<float> ownHumanJump;
};

/// Placed on a jump state: tells the jump jets of the jump, worn or not.
class DeerJumpBehaviour : public StateHook {
 public:
  explicit DeerJumpBehaviour(bool isHuman) : isHuman(isHuman) {}

  bool isHuman = false;

  void OnStateEnter(Animator& animator) const override;

 private:
  mutable Ref<VEquip_LA> la;
};

/// Holding "Jump" in the air lifts the deer or the human form; the human form also steers with the stick.
class VEquip_FlightUnit : public VEquipment {
 public:
  float force_Deer = 2;
  float force_Human = 1;
  Ref<ParticleSystem> jet;
  Ref<AudioSource> sfx_in_boost, sfx_end_boost;
  Ref<RigidBody> deerRigidbody, humanRigidbody;
  Ref<Kestova> engine;
  float m_StationaryTurnSpeed = 180;
  float m_TurnAmount = 0;

  void JetStop();
  void UpdateMe() override;

 private:
  void FindBodies();
};

/// A jukebox on the back that plays its own tune while worn.
class VEquip_Juke : public VEquipment {
 public:
  Ref<Object> juke;
  Ref<Object> jPosi_Normal, jPosi_Human;
  bool isPosiHuman = false;

  void OnEquip() override;
  void OnUnequip() override;
  void UpdateMe() override;
};

/// Every blow of the player's kills.
class VEquip_MaxPower : public VEquipment {
 public:
  void OnEquip() override;
  void OnUnequip() override;
};

/// Enemies cannot hurt the player.
class VEquip_NoDamage : public VEquipment {
 public:
  void OnEquip() override;
  void OnUnequip() override;
};

}  // namespace vandrel
