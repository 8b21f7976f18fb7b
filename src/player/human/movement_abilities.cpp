/*
 * Holds the abilities for walking, falling, jumping and rolling. They hand over through the
 * engine's isGrounded flag: a jump clears it, which ends Locomotion's claim to the ground, and
 * finding ground again lets a jump or fall finish. Locomotion only feeds the animator and turns
 * the body, while the jump and the roll set the velocity themselves.
 */
#include "player/human/movement_abilities.h"

#include "engine/render/camera.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/sound_manager.h"
#include "player/vandrel_manager.h"

namespace vandrel {

Locomotion::Locomotion() {
  m_EnterState = "Grounded";
  m_TransitionDuration = 0.2f;
}

void Locomotion::FixedUpdateAbility() {
  constexpr float kDamping = 0.1f;
  const Vec3 move = Controls().RelativeInput();
  const Vec3 local = object.InverseTransformDirection(ClampLength(move, 1));
  // The angle is in radians from straight ahead, positive to the right: a stick pushed fully right
  // gives about 1.57.
  m_TurnAmount = IsZero(local) ? 0 : std::atan2(local.x, local.z);
  // Against a wall the forward amount drops to zero, so the body turns on the spot instead of
  // walking into it.
  m_ForwardAmount = m_Engine->isGrounded && !FreeOnMove(move) ? 0 : local.z;
  RotateToDirection();
  m_AnimatorManager->SetForwardParameter(m_ForwardAmount, kDamping);
  m_AnimatorManager->SetTurnParameter(m_TurnAmount, kDamping);
}

void Locomotion::RotateToDirection() {
  // With the stick fully right the forward amount is 0, so the turn runs at 180 * 1.57, about 283
  // degrees a second, and slows as the angle closes.
  const float turnSpeed = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
  object.Rotate(AngleAxis(m_TurnAmount * turnSpeed * Time::kStep, kUp));
}

void Locomotion::OnExitAbility() {
  m_AnimatorManager->SetTurnParameter(0, 0);
  ThirdPersonAbility::OnExitAbility();
}

FallAbility::FallAbility() {
  m_EnterState = "Air.Falling";
  m_TransitionDuration = 0.3f;
  m_UseRootMotion = false;
  m_FinishOnAnimationEnd = true;
}

bool FallAbility::TryExitAbility() {
  constexpr float kImpactFade = 0.05f;
  if (!m_Engine->isGrounded) return false;
  if (Body().Velocity().y <= m_VerticalSpeedToHardLand) {
    SetState(m_HardLandState, kImpactFade);
    m_UseRootMotion = isHardLand = true;
  }
  // Landing at -10 leaves at once. Landing at -15 starts the hard landing and stays in charge
  // until that clip ends, which FixedUpdateMe notices.
  return !isHardLand;
}

void FallAbility::OnExitAbility() {
  ThirdPersonAbility::OnExitAbility();
  m_UseRootMotion = isHardLand = false;
}

JumpAbility::JumpAbility() {
  m_EnterState = "Air.Jump";
  m_UseRootMotion = false;
  m_FinishOnAnimationEnd = true;
}

// The press is kept until a physics step asks for it, since a frame may pass without one.
void JumpAbility::UpdateMe() { jumpRequested = jumpRequested || InputUtility::GetButtonDown("Jump"); }

bool JumpAbility::TryEnterAbility() {
  // The exchange comes first, so a request is used up even when the other conditions refuse the
  // jump.
  return std::exchange(jumpRequested, false) && m_Engine->isGrounded && VandrelManager::StateEquals(VSTATE::Human);
}

void JumpAbility::OnEnterAbility() {
  Body().SetVelocity(Flat(Body().Velocity()) + kUp * jumpPower);
  SoundManager::PlaySound(SoundNumber::Boing);
  // This has to follow the upward velocity above, because DriveForward keeps whatever vertical
  // speed it finds.
  if (FaceStick()) DriveForward(speedOnJump);
  m_Engine->groundCheckDistance = Kestova::kTakeOffCheckDistance;
  m_Engine->isGrounded = false;
  ThirdPersonAbility::OnEnterAbility();
}

void JumpAbility::UpdateAbility() {
  if (m_Engine->isGrounded || !Camera::Main()) return;
  const Vec2 stick = InputUtility::LeftStick();
  Body().AddForce(Camera::Main()->object.TransformDirection({stick.x, 0, stick.y}) * force * Time::Delta(), forceMode);
}

void JumpAbility::OnExitAbility() {
  ThirdPersonAbility::OnExitAbility();
  m_UseRootMotion = m_UseVerticalRootMotion = false;
}

RollAbility::RollAbility() {
  m_EnterState = "Roll";
  m_UseRootMotion = false;
  m_FinishOnAnimationEnd = true;
}

void RollAbility::OnEnterAbility() {
  ThirdPersonAbility::OnEnterAbility();
  m_Engine->ScaleCapsule(0.5f);
  FaceStick();
}

void RollAbility::OnExitAbility() {
  ThirdPersonAbility::OnExitAbility();
  m_Engine->ScaleCapsule(1);
}

}  // namespace vandrel
