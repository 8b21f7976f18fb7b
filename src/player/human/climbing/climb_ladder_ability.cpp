/*
 * Holds the body on a ladder and turns input into climbing, jumping off or letting go. FoundLadder
 * casts at the feet and near the head, and the pair of results steers each physics step: both hit
 * means on the ladder, feet alone means at the top, and no hit at the feet leaves only upward
 * input. Entry starts a short glide to the ladder's middle, and IsRoutinePlaying keeps
 * ManageLadder from moving the body until that ends. Once another state than the enter state
 * plays, steering stops and that clip runs its course.
 */
#include "player/human/climbing/climb_ladder_ability.h"

#include "engine/animation/animator.h"

namespace vandrel {
namespace {

constexpr float kDamping = 0.1f;
/// At either end, where it must stop short.
constexpr float kEndDamping = 0.05f;
constexpr float kPushed = 0.2f;

Quat Facing(const Object& ladder) { return AngleAxis(ladder.EulerAngles().y, kUp); }

}  // namespace

ClimbLadderAbility::ClimbLadderAbility() {
  m_EnterState = "Climb.Ladder";
  m_TransitionDuration = 0.2f;
  m_UseRotationRootMotion = m_UseVerticalRootMotion = m_FinishOnAnimationEnd = true;
}

bool ClimbLadderAbility::FoundLadder() {
  const auto castAt = [this](float height) {
    // Starting one radius behind the body's axis lets the ray still meet a ladder face that is
    // very close to the body.
    const Vec3 origin = object.Position() + kUp * height - object.Forward() * Capsule().Radius();
    return Physics::Raycast(origin, object.Forward(), m_MaxDistanceToCast, m_LadderMask);
  };
  hitFromBottom = castAt(0);
  // The feet's hit is stored before the head is tested, so a false result can still leave
  // hitFromBottom set. FixedUpdateAbility relies on that to recognise the top.
  return hitFromBottom && castAt(Capsule().Height() - Capsule().Radius());
}

bool ClimbLadderAbility::FreeAbove() const {
  constexpr float kRadius = 0.25f, kOverhead = 0.5f;
  return !Physics::SphereCast(object.Position() + kUp * (Capsule().Height() + kOverhead), kRadius, object.Forward(),
                              m_MaxDistanceToCast, Surroundings(), Triggers::Ignore);
}

bool ClimbLadderAbility::TryEnterAbility() {
  if (m_Engine->isGrounded) bDropped = false;
  const bool pressed = Controls().GetButtonDown(m_EnterLadderInput);
  // In the air no press is needed, so without bDropped a body that had just let go would catch the
  // same ladder again at once.
  return (pressed || !m_Engine->isGrounded) && !bDropped && FoundLadder();
}

void ClimbLadderAbility::OnEnterAbility() {
  heldLadder = hitFromBottom->collider;
  m_AnimatorManager->Rest();
  Run(SetCharacterPositionOnLadder(*hitFromBottom));
  Body().SetUseGravity(false);
  ThirdPersonAbility::OnEnterAbility();
}

// The hit is taken by value because FoundLadder overwrites hitFromBottom in later steps, while
// this routine may still be waiting.
Routine ClimbLadderAbility::SetCharacterPositionOnLadder(RayHit bottomHit) {
  constexpr float kMargin = 0.1f;
  if (m_Engine->IsRoutinePlaying) co_return;
  const Object& ladder = bottomHit.collider->BodyObject();
  const Bounds bounds = bottomHit.collider->GetBounds();
  const float outside = Length(bounds.Center() + bounds.Extents()) + kMargin;
  const Vec3 origin = Flat(ladder.Position() - ladder.Forward() * outside) + kUp * object.Position().y;
  // The ray runs along the ladder's own forward axis at the climber's height, so it meets the
  // middle of the ladder however far to one side the climber took hold.
  const auto middle = Physics::Raycast(origin, ladder.Forward(), outside + kMargin, m_LadderMask);
  // Giving up here comes before the flag and the capsule are touched, so nothing has to be
  // restored.
  if (!middle || &middle->collider->BodyObject() != &ladder) co_return;

  const Quat facing = Facing(ladder);
  m_Engine->IsRoutinePlaying = true;
  Capsule().SetEnabled(false);
  Body().SetVelocity(kZero);
  co_await GlideTo(middle->point - ladder.Forward() * m_OffsetFromLadder, transitionTimeToPosition, facing);
  object.SetRotation(facing);
  Capsule().SetEnabled(true);
  m_Engine->IsRoutinePlaying = false;
}

void ClimbLadderAbility::FixedUpdateAbility() {
  m_Engine->isGrounded = m_Engine->HasGroundBelow();
  if (m_CurrentStatePlaying != m_EnterState) return;  // It is on its way off.

  tpPlayerInput& input = Controls();
  if (FoundLadder()) {
    ManageLadder(*hitFromBottom);
  } else if (hitFromBottom) {
    ManageTop();
  } else {
    m_AnimatorManager->SetForwardParameter(Clamp01(input.VerticalInput()), kEndDamping);
  }
  if (!input.IsUpOrDown() && input.IsSideways() && input.GetButtonDown(m_EnterLadderInput)) {
    JumpOff(input.HorizontalInput() > 0 ? "Climb.Jump Right" : "Climb.Jump Left");
  }
}

void ClimbLadderAbility::ManageLadder(const RayHit& hit) {
  if (m_Engine->IsRoutinePlaying) return;
  heldLadder = hit.collider;
  const Object& ladder = hit.collider->BodyObject();
  const Vec3 place = ladder.InverseTransformPoint(hit.point - ladder.Forward() * m_OffsetFromLadder);
  // Zeroing the ladder's local x keeps the body centred, while y and z keep its height and its
  // distance from the face.
  object.SetPositionAndRotation(ladder.TransformPoint({0, place.y, place.z}), Facing(ladder));
  m_AnimatorManager->SetForwardParameter(Controls().VerticalInput(), kDamping);
  m_AnimatorManager->SetHorizontalParameter(Controls().HorizontalInput(), kDamping);
}

void ClimbLadderAbility::ManageTop() {
  // Input upward is cut to zero so the climb clip cannot run past the top: 0.7 becomes 0, while
  // -0.4 still climbs down.
  m_AnimatorManager->SetForwardParameter(Clamp(Controls().VerticalInput(), -1, 0), kEndDamping);
  if (Controls().VerticalInput() <= kPushed) return;
  if (FreeAbove()) {
    m_AnimatorManager->Rest();
    SetState(m_LadderClimbUp);
    // The clip carries the body over the edge, where an enabled capsule would collide with the
    // ladder or the floor above.
    Capsule().SetEnabled(false);
  } else if (Controls().GetButtonDown(m_EnterLadderInput)) {
    JumpOff(m_LadderJumpUp);
  }
}

void ClimbLadderAbility::JumpOff(const std::string& state) {
  SetState(state);
  m_RootMotionMultiplier = m_MultiplierOnJump;
}

bool ClimbLadderAbility::TryExitAbility() {
  if (!heldLadder || !heldLadder->IsActiveAndEnabled()) return true;
  // This assigns on purpose: it records the drop and returns true.
  if (Controls().GetButtonDown(m_DropLadderInput)) return bDropped = true;
  return Controls().VerticalInput() < -kPushed && m_Engine->isGrounded;
}

void ClimbLadderAbility::OnExitAbility() {
  EndClimb();
  // JumpOff enlarges the multiplier, and left so it would also scale the next climb.
  m_RootMotionMultiplier = kOne;
  ThirdPersonAbility::OnExitAbility();
}

void ClimbLadderAbility::OnAnimatorIK(int) {
  constexpr float kEyeHeight = 1.5f;
  if (!Active || Controls().IsUpOrDown()) return;
  HumanoidIK& ik = m_AnimatorManager->m_Animator->ik;
  // The look reaches half weight at full input: an input of 0.6 gives a weight of 0.3 and a target
  // 0.6 to the right.
  ik.lookAtWeight = std::abs(Controls().HorizontalInput()) / 2;
  ik.lookAtPosition = object.Position() + kUp * kEyeHeight + object.Right() * Controls().HorizontalInput();
}

}  // namespace vandrel
