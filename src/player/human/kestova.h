#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/update_from_ex.h"

namespace vandrel {

class Animator;
class ThirdPersonAbility;
class tpPlayerInput;

/// Moves the human form. Each physics step it feels for the ground, then lets the abilities on its object decide, in
/// their order, which of them is in charge.
class Kestova : public UpdateFromEx {
 public:
  /// Too short to reach the ground that it is leaving.
  static constexpr float kTakeOffCheckDistance = 0.01f;

  /// Set by finding ground, and cleared only by the abilities that leave it: walking off an edge does not.
  bool isGrounded = false;
  Vec3 groundNormal = kUp;
  /// What counts as ground, and as being in the way.
  LayerMask m_GroundMask = LayerMask::Of(0, 14, 16, 17, 18, 19, 20);
  float m_GroundCheckDistance = 0.35f;
  /// The length of the ground ray in this step.
  float groundCheckDistance = 0;
  float m_MaxAngleSlope = 45;
  bool m_ApplyExtraGravity = true;
  float m_GravityMultiplier = 2;
  /// How far each step pushes it up a surface that is too steep to stand on.
  float wallUp = 0.1f;
  /// One of a climbing ability's timed moves is running.
  bool IsRoutinePlaying = false;

  Event<> OnAnyAbilityEnters;
  Event<> OnAnyAbilityExits;
  /// Off while an ability is active.
  Refs<Component> m_BehavioursToDisable;

  Ref<ThirdPersonAbility> ActiveAbility() const { return m_ActiveAbility; }
  tpPlayerInput& InputController() const { return *m_InputController; }
  RigidBody& Body() const { return *m_Rigidbody; }
  CapsuleCollider& Capsule() const { return *m_Capsule; }
  LayerMask GroundMask() const { return m_GroundMask; }
  float MaxAngleSlope() const { return m_MaxAngleSlope; }
  bool IsWalkable(Vec3 normal) const { return normal.y > std::cos(m_MaxAngleSlope * kDegToRad); }
  /// Whether this step's ray found anything to stand on.
  bool HasGroundBelow() const { return groundBelow; }

  /// Refused while an ability is active that is not among its `IgnoreAbilities`.
  void OnEnterNewAbility(ThirdPersonAbility& ability);
  void OnExitActiveAbility(ThirdPersonAbility& ability);
  void ScaleCapsule(float scale);

  void UpdateMe() override;
  void FixedUpdateMe() override;

 private:
  void OnWake() override;
  void OnAnimatorMove() override;
  void CheckGround();
  void HandleGrounded();
  void HandleAirborne();
  void EnableBehaviours(bool on);

  Ref<ThirdPersonAbility> m_ActiveAbility;
  Refs<ThirdPersonAbility> abilities;
  Ref<tpPlayerInput> m_InputController;
  Ref<RigidBody> m_Rigidbody;
  Ref<Animator> m_Animator;
  Ref<CapsuleCollider> m_Capsule;
  float _capsuleOriginHeight = 0;
  Vec3 _capsuleOriginCenter;
  bool groundBelow = false;
};

}  // namespace vandrel
