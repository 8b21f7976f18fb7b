/*
 * Runs the human form's physics step: CheckGround casts for the ground, the grounded or airborne
 * handler adjusts the velocity, the active ability acts, and then the abilities ask to enter or
 * leave. Those requests come back through OnEnterNewAbility and OnExitActiveAbility, which keep at
 * most one ability in charge. OnAnimatorMove separately turns the clip's movement into velocity
 * for that ability.
 */
#include "player/human/kestova.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "player/human/third_person_ability.h"

namespace vandrel {
namespace {

/// The ground ray starts this far above the feet.
constexpr float kRayLift = 0.1f;
/// The cosine of 45 degrees.
constexpr float kSteep = 0.70710677f;
constexpr float kFastestFall = 50;
/// Above this upward speed it does not look for the ground.
constexpr float kRising = 2;

}  // namespace

void Kestova::OnWake() {
  m_Rigidbody = object.Get<RigidBody>();
  m_Animator = object.Get<Animator>();
  m_Capsule = object.Get<CapsuleCollider>();
  m_InputController = object.Get<tpPlayerInput>();
  _capsuleOriginCenter = m_Capsule->Center();
  _capsuleOriginHeight = m_Capsule->Height();
  groundCheckDistance = m_GroundCheckDistance;
  m_Rigidbody->FreezeRotation();
  abilities = object.GetAll<ThirdPersonAbility>();
}

void Kestova::UpdateMe() {
  if (m_ActiveAbility) m_ActiveAbility->UpdateAbility();
  for (const Ref<ThirdPersonAbility>& ability : abilities) {
    if (ability->Enabled()) ability->UpdateMe();
  }
}

void Kestova::FixedUpdateMe() {
  CheckGround();
  isGrounded ? HandleGrounded() : HandleAirborne();
  if (m_ActiveAbility) m_ActiveAbility->FixedUpdateAbility();
  // When one ability leaves, those after it in the list can enter in the same step, while those
  // before it wait for the next.
  for (const Ref<ThirdPersonAbility>& ability : abilities) {
    if (ability->Enabled()) ability->FixedUpdateMe();
  }
}

void Kestova::CheckGround() {
  // The ray covers the coming step too, so that a fast fall meets the ground while it still has its speed.
  const float fall = -Body().Velocity().y * Time::kStep;
  // If a step lasts 0.02 seconds, a fall at 20 units a second covers 0.4, so the ray is 0.2 + 0.4
  // = 0.6 long instead of 0.35.
  const float reach = fall > 0 ? Max(groundCheckDistance, 2 * kRayLift + fall) : groundCheckDistance;
  const auto hit = Physics::Raycast(object.Position() + kUp * kRayLift, kDown, reach, m_GroundMask, Triggers::Ignore);
  groundBelow = hit && IsWalkable(hit->normal);
  groundNormal = groundBelow ? hit->normal : kUp;
  isGrounded |= groundBelow;
  if (!hit) return;

  const bool steep = hit->normal.y < kSteep;
  object.SetEulerAngles({steep ? ToEuler(LookRotation(hit->normal)).x : 0, object.EulerAngles().y, 0});
  if (steep && std::abs(Input::Axis("Vertical")) > 0.5f) object.Translate(kForward * wallUp);
}

void Kestova::HandleGrounded() {
  if (!Body().UsesGravity()) return;
  const Vec3 velocity = Body().Velocity();
  // Upward speed is dropped while grounded, so an ability that wants to rise must clear isGrounded
  // first, as JumpAbility does.
  Body().SetVelocity({velocity.x, Clamp(velocity.y, -kFastestFall, 0), velocity.z});
}

void Kestova::HandleAirborne() {
  if (!Body().UsesGravity()) {
    groundCheckDistance = m_GroundCheckDistance;
  } else if (m_ApplyExtraGravity) {
    // The body's own gravity already counts once, so a multiplier of 2 adds one more share.
    Body().AddForce(Physics::kGravity * (m_GravityMultiplier - 1), ForceMode::Acceleration);
    // The ray starts 0.1 above the feet, so at a length of 0.01 it ends in the air and a jump does
    // not land on the ground it is leaving.
    groundCheckDistance = Body().Velocity().y < kRising ? m_GroundCheckDistance : kTakeOffCheckDistance;
  }
}

void Kestova::OnEnterNewAbility(ThirdPersonAbility& ability) {
  if (m_ActiveAbility && std::ranges::count(ability.IgnoreAbilities, m_ActiveAbility) == 0) return;
  EnableBehaviours(false);
  OnAnyAbilityEnters();
  // The old ability has to leave before the new one enters, because its exit may switch the
  // collider and gravity back on and would undo what the new one sets.
  if (m_ActiveAbility) m_ActiveAbility->OnExitAbility();
  m_ActiveAbility = ability;
  ability.OnEnterAbility();
}

void Kestova::OnExitActiveAbility(ThirdPersonAbility& ability) {
  if (m_ActiveAbility.Get() != &ability) return;
  ability.OnExitAbility();
  m_ActiveAbility = nullptr;
  EnableBehaviours(true);
  OnAnyAbilityExits();
}

void Kestova::EnableBehaviours(bool on) {
  for (const Ref<Component>& behaviour : m_BehavioursToDisable) behaviour->SetEnabled(on);
}

void Kestova::ScaleCapsule(float scale) {
  // Scaling the sizes saved at wake keeps calls from adding up: 0.5 halves the capsule and 1
  // restores it.
  m_Capsule->SetCenter(_capsuleOriginCenter * scale);
  m_Capsule->SetHeight(_capsuleOriginHeight * scale);
}

void Kestova::OnAnimatorMove() {
  if (!m_ActiveAbility || !m_ActiveAbility->UseRootMotion() || Time::Delta() == 0) return;
  Vec3 velocity = m_ActiveAbility->RootMotionMultiplier() * m_Animator->DeltaPosition() / Time::Delta();
  // Without vertical root motion the body keeps its own vertical speed, so that gravity and jumps
  // still work.
  if (!m_ActiveAbility->UseVerticalRootMotion()) velocity.y = Body().Velocity().y;
  Body().SetVelocity(velocity);
  if (m_ActiveAbility->UseRotationRootMotion() && m_Animator->DeltaRotation() != Quat()) {
    object.Rotate(m_Animator->DeltaRotation());
  }
}

}  // namespace vandrel
