#pragma once

#include "packages/puppet/puppet.h"
#include "player/v_attack_type.h"
#include "player/vandrel_manager.h"

namespace vandrel {

/// The router through which every hit passes.
class DamageManager {
 public:
  static bool DamageFromDeer(Collider& target, VAttackType type, Vec3 point) { return false; }  // TODO: route the hit.
  /// Throws the player's ragdoll.
  static void BlowOff(Vec3 direction, float force) {
    VandrelManager::Instance()->VandrelPuppet->Throw(direction * force / 5);
  }
};

}  // namespace vandrel
