#pragma once

#include <string>

#include "combat/effect_type.h"

namespace vandrel {

/// One of an enemy's attacks.
struct EnemyAttack {
  std::string AttackName;
  int Damage = 0;
  /// The least time between two hits; 0 for no limit.
  float DamageInterval = 0;
  /// The hit throws the player.
  bool activateRagdoll = false;
  EffectType effectType = EffectType::Foot;

  void Fields(auto& field) {
    field("AttackName", AttackName);
    field("Damage", Damage);
    field("DamageInterval", DamageInterval);
    field("activateRagdoll", activateRagdoll);
    field("effectType", effectType);
  }
};

}  // namespace vandrel
