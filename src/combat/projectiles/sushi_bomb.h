#pragma once

#include "combat/projectiles/shell.h"

namespace vandrel {

/// A bomb that sticks to what it hits and waits to be set off.
class SushiBomb : public ThrownProjectile {
 public:
  // TODO: pick a look, join the sushi gun's list, and stick on contact.
  void Initialize(const ProjectileData& data) override { Throw(data, Arc::Lob); }
  void Explode() { Blast(VAttackType::DLC_Sushi); }
};

}  // namespace vandrel
