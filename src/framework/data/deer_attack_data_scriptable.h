#pragma once

#include "combat/effect_type.h"
#include "framework/data/enum_table.h"
#include "player/v_attack_type.h"

namespace vandrel {

/// One of the player's attacks.
struct DeerAttack {
  VAttackType vAttackType = VAttackType::Other;
  int Damage = 0;
  /// The least time between two hits on one target; 0 for no limit.
  float DamageInterval = 0;
  /// The hit throws its target.
  bool activateRagdoll = false;
  EffectType effectType = EffectType::None;

  void Fields(auto& field) {
    field("Damage", Damage);
    field("DamageInterval", DamageInterval);
    field("activateRagdoll", activateRagdoll);
    field("effectType", effectType);
  }
  void Check() const { Require(Damage >= 0, "Damage is negative"); }
};

/// assets/data/attacks.json.
struct DeerAttackDataScriptable {
  EnumTable<VAttackType, DeerAttack, &DeerAttack::vAttackType> AttackList;

  void Fields(auto& field) { field("AttackList", AttackList); }
};

}  // namespace vandrel
