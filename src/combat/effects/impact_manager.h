#pragma once

#include "combat/hit_data.h"

namespace vandrel {

class ParticleSystem;
class RigidBody;

struct ImpactData {
  std::string templateName = "None";
  std::string sound = "None";
};

/// The pooled impact effects: "Ricochet", "BloodSplatsLQ" and "VehicleCollision".
class ImpactManager {
 public:
  /// Fills the pools, after `PoolManager::Initialize`.
  static void Initialize();
  static void Reset();
  /// Impacts since then.
  static int impactCounter();

  /// Places one at the hit; with `aDelete` it goes back to its pool once it has played. Null for an unknown name.
  static Ref<Object> AddImpact(const std::string& anImpact, const HitData& aHitData, bool aDelete = true);
  /// Knocks a body along `aDirection`, upward and into a roll.
  static void ImpactForce(RigidBody& body, Vec3 aDirection, float aStrength);
};

/// Lets the particles on and below its object run out, then returns it to a pool.
class DestroyOnParticlesDone : public Component {
 public:
  void Initialize(std::string aTemplateName);

 private:
  void OnFrame() override;

  std::string templateName;
  Refs<ParticleSystem> systems;
};

}  // namespace vandrel
