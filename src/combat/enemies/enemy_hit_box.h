#pragma once

#include "combat/enemies/enemy_controller.h"

namespace vandrel {

/// Where an enemy can be hit.
// TODO: pass damage on.
class EnemyHitBox : public UpdateFromEx {
 public:
  Ref<EnemyController> EnemyControllerScript() const { return object.GetInParent<EnemyController>(); }
  virtual bool GetDamage(float damage, float damageInterval, bool activateRagdoll) { return false; }
  void GetDamage(float damage, bool activateRagdoll) { GetDamage(damage, 0, activateRagdoll); }
};

}  // namespace vandrel
