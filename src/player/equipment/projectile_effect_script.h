#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// A shot that is only an effect: it carries its flying particles, flashes at the muzzle, and bursts where it first
/// touches something or when its time is up. Its trails outlive it.
class ProjectileEffectScript : public UpdateFromEx {
 public:
  /// Contacts with these pass.
  LayerMask ignoreLayer;
  /// From the first contact to the burst.
  float impactWaitTime = 0;
  float lifeTime = kInfinity;
  float generatedTime = 0;
  /// Copies replace the templates once made.
  Template impactParticle, projectileParticle, muzzleParticle;
  Ref<Object> impactCopy, projectileCopy;
  /// Children of the projectile copy, by these names.
  std::vector<std::string> trailParticles;
  bool hasCollided = false;

  void UpdateMe() override;
  void destroyShot();

 private:
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  Routine ImpactSoon();
};

}  // namespace vandrel
