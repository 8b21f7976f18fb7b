#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class AudioSource;
class ParticleSystem;
class RigidBody;

/// A group of thrust effects, played together.
class Booster : public Component {
 public:
  Refs<ParticleSystem> particles;

  void BoostStart();
  void BoostFinish();
};

/// While "Human" is held, pushes a body about relative to the camera: sideways bursts from A and D or the stick,
/// thrust forward and back from the stick, and up while "Jump" is held.
class BoosterController : public UpdateFromEx {
 public:
  Refs<Booster> Boosters;
  Ref<RigidBody> rigidbody;
  /// The sideways burst, forward and backward thrust, and upward thrust.
  float boosterForce = 0, boosterForce_front = 0, boosterForce_jump = 0;
  /// The thrust loop, the burst and the shut-off.
  Ref<AudioSource> sfx_in_boost, sfx_exp_boost, sfx_end_boost;
  /// Copied at its own place for each burst.
  Ref<Object> boostExpObj;
  float boostCoolTime = 0.5f;
  float lastBoostTime = 0;

  void BoostStart();
  void BoostStop();
  /// Notes the time and answers true once the cool time has passed since the last burst.
  bool CanBoost();
  void UpdateMe() override;

 private:
  void OnStart() override;
  void Burst(Vec3 direction);
};

/// Keeps its object looking at `Target`.
class View : public UpdateFromEx {
 public:
  Ref<Object> Target;

  void UpdateMe() override;
};

}  // namespace vandrel
