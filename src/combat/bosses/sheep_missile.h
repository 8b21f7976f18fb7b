#pragma once

#include "combat/effect_type.h"
#include "combat/enemies/enemy_attacks.h"
#include "combat/object_has_health_bar.h"

namespace vandrel {

/// Hangs in the air, turning toward the player, until it is launched; then it homes in. It can be shot down.
class SheepMissile : public ObjectHasHealthBar {
 public:
  static constexpr float kEndless = -1;

  SheepMissile() : ObjectHasHealthBar(UpdateOrder::Order2) {}

  Ref<Object> target;
  float speed = 5;
  /// Degrees a second.
  float rotSpeed = 180;
  EffectType effect = EffectType::Explosion_S;
  /// Seconds of flight left.
  float lifeTime = 10;
  /// It has been launched.
  bool IsActive = false;
  /// Degrees of wobble about x and y.
  Vec2 noise;
  float noiseSpeed = 1;
  /// Its own row of the noise.
  float random = 0;

  void UpdateMe() override;
  void Destroy() override;

 private:
  void OnWake() override;
  void Steer();
};

/// The missile is spent, without its effect, on the first hit that is accepted.
class SheepMissileHitCollider : public EnemyHitColliderSpecial {
 public:
  Ref<SheepMissile> sheepMissile;

  void OnTriggerEnter(Collider& other) override;
};

/// Puts the animated object back where it was when the animator state began.
class SheepMissileState : public StateHook {
  /// Animators share their hooks, so each keeps this itself.
  struct Memory : Component {
    Vec3 startPosition;
  };

  void OnStateEnter(Animator& animator) const override;
  void OnStateExit(Animator& animator) const override;
};

}  // namespace vandrel
