#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "packages/animal/footing.h"

namespace vandrel {

/// Walks, runs, turns, jumps and flies its object's rigid body, in physics steps; it rests while that is kinematic.
/// The body floats on its legs, so kerbs and stairs never touch its collider.
///
/// It tells the animator on its object the floats "Speed" (m/s), "Turn" (-1 left to 1 right) and "VerticalSpeed", the
/// bools "Grounded", "Flying" and "SecondaryAttack", and the trigger "Jump".
class AnimalController : public Component {
 public:
  /// Adds a controller with the rigid body and the slippery collider that suit `shape`.
  static AnimalController& AddTo(Object& animal, const AnimalShape& shape = {}, float mass = 70);

  AnimalShape shape;
  /// Of the layers that block its object, those it may stand on.
  LayerMask groundMask = LayerMask::All();

  float runSpeed = 10;
  /// Speeds up the gait, and with it the animal.
  float runAnimationMultiplier = 1;
  float acceleration = 32;
  float braking = 45;
  /// Degrees a second.
  float standingTurnRate = 800;
  float runningTurnRate = 430;
  /// The part of its acceleration that it has in the air.
  float airControl = 0.6f;

  /// A jump rises 0.35 m for each unit.
  float jumpHeightMultiplier = 7;
  /// The engine's gravity is switched off for this one.
  float gravity = 26;
  /// Another component pulls the body down by `gravity` in every step, so this one must not.
  bool gravityFromOutside = false;

  bool canFly = false;
  float flySpeed = 24;
  float climbSpeed = 12;
  float flyingTurnRate = 130;
  /// Held to rise and sink in flight.
  bool upInput = false;
  bool downInput = false;

  Event<> jumped;
  /// With the speed of the fall.
  Event<float> landed;
  Event<bool> secondaryAttackChanged;

  /// Where to go, in world space, until told otherwise; length 1 is a full run.
  void Move(Vec3 direction);
  /// Goes to `target` by itself, in a straight line, and stops `distance` short. `Move` cancels it.
  void Approach(Ref<Object> target, float distance);
  /// Forgiving: a press just before landing, just after an edge or just after being enabled counts too.
  void Jump();
  /// Takes off, if it can fly, or stops flying. Sinking onto the ground also ends a flight.
  void ToggleFlight();
  void SetSecondaryAttack(bool attacking);

  bool IsGrounded() const { return grounded; }
  bool IsInAir() const { return !grounded; }
  bool IsFlying() const { return flying; }
  /// How fast it really travels over the ground.
  float Speed() const { return groundSpeed; }
  Ref<RigidBody> Body() const { return body; }
  Ref<Animator> GetAnimator() const { return animator; }

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionStay(const Collision& collision) override;

 private:
  void OnPhysicsStep() override;
  void OnFrame() override;

  float TopSpeed() const { return flying ? flySpeed : runSpeed * runAnimationMultiplier; }
  void UpdateApproach();
  std::optional<Footing> FeelGround(float verticalSpeed);
  void Steer(float wantedPitch);
  Vec3 WantedVelocity() const;
  Vec3 Walk(const Footing& footing);
  Vec3 Fall(Vec3 velocity) const;
  Vec3 Fly(Vec3 velocity);
  Vec3 RideAlong(Ref<Object> ground);

  Ref<RigidBody> body;
  Ref<Animator> animator;
  Vec3 wish;
  Ref<Object> goal;
  float goalDistance = 0;

  bool grounded = true;
  bool flying = false;
  /// What the legs are trying for, which a wall does not slow.
  float pace = 0;
  float groundSpeed = 0;
  float turn = 0;
  float jumpWishLeft = 0;
  float jumpChanceLeft = 0;
  float takeOffLeft = 0;

  /// The spot it stood on in the last step, in the ground's space and in the world's, and how fast that moved.
  Ref<Object> platform;
  Vec3 platformSpot;
  Vec3 platformSpotWas;
  Vec3 platformVelocity;
};

}  // namespace vandrel
