#pragma once

#include "engine/core/math.h"
#include "player/equipment/gun_type.h"
#include "player/v_attack_type.h"

namespace vandrel {

class ProjectileManager {
 public:
  static void Initialize() {}  // TODO: fill the pools of projectiles.
  static void AddProjectile(VAttackType type, GunType gun, Vec3 from, Vec3 to) {}  // TODO: fire a player's shot.
};

}  // namespace vandrel
