/*
 * Runs the time spent on a ledge, from the catch to the clip that leaves it. In each physics step
 * it finds the ledge again, decides whether the feet have a wall, puts the body back in place,
 * follows the ledge's movement and then reads input. Two flags arbitrate: IsRoutinePlaying means a
 * routine owns the body, so holding on and leaving wait, and m_FinishOnAnimationEnd doubles as the
 * sign that a leaving clip has begun. A hop up that reaches another object goes through
 * OnEnterAbility again, so entry must reset what leaving has set.
 */
#include "player/human/climbing/climbing_ability.h"

#include "player/human/climbing/climb_ik.h"

namespace vandrel {

ClimbingAbility::ClimbingAbility() {
  m_EnterState = "Climb.Brace From Down";
  m_TransitionDuration = 0.2f;
  m_UseRotationRootMotion = m_UseVerticalRootMotion = true;
  m_ClimbableMask = LayerMask::Of(18, 19);
  m_CastCapsuleRadius = 0.1f;
  m_Iterations = 25;
  // The feet hang 1.5 below the top, which has to lie between these two heights. Otherwise a body
  // in its proper place would no longer find the ledge it holds.
  m_VerticalLinecastStartPoint = 1.8f;
  m_VerticalLinecastEndPoint = 1.1f;
  m_UpdateCastByVerticalSpeed = true;
  m_VerticalDeltaFromLedge = 1.5f;
}

void ClimbingAbility::OnWake() {
  ThirdPersonAbstractClimbing::OnWake();
  m_ClimbIK = object.Get<ClimbIK>();
}

bool ClimbingAbility::TryEnterAbility() {
  if (m_Engine->isGrounded || !HasFoundLedge(false)) return false;
  WallOnFeet();
  return true;
}

void ClimbingAbility::WallOnFeet() {
  constexpr float kHalfStance = 0.25f, kExtraReach = 0.5f;
  const float r = m_CastCapsuleRadius;
  const auto findsWall = [&](Vec3 side) {
    return Physics::SphereCast(object.Position() - object.Forward() * 2 * r + side * kHalfStance, r,
                               Flat(frontHit.point - object.Position()), m_MaxDistanceToFindLedge + 2 * r + kExtraReach,
                               m_Engine->GroundMask())
        .has_value();
  };
  // The answer changes only when both casts agree. With a wall under one side alone the earlier
  // answer stands, so the pose does not flicker at a wall's edge.
  if (const bool one = findsWall(kRight); one == findsWall(kLeft)) bWallOnFoot = one;
}

const std::string& ClimbingAbility::CatchingState() const {
  if (!bWallOnFoot) return m_BeginHangStateName;
  // With the feet at 2 the hold height is 3.5: a top at 3.2 is already below it and gives the
  // catch from above, while one at 3.8 gives the catch from below.
  return object.Position().y + m_VerticalDeltaFromLedge > topHit.point.y ? m_BraceFromTopStateName : m_EnterState;
}

void ClimbingAbility::OnEnterAbility() {
  // After a hop up this is still true, and IsLeaving would go on blocking the hold on the new
  // ledge.
  m_FinishOnAnimationEnd = false;
  m_RootMotionMultiplier = kOne;
  startState = CatchingState();
  SetOnHang(!bWallOnFoot);
  // With both sides open or both closed this is 0. With only the right open it is 1, and the hold
  // moves half of 0.5, so 0.25, to the right, away from the ledge's end.
  const int freeSide = CanClimbSide(1, false) - CanClimbSide(-1, false);
  frontHit.point += AlongLedge(frontHit) * freeSide * m_CharacterOffsetOnSide / 2;
  ThirdPersonAbstractClimbing::OnEnterAbility();
}

void ClimbingAbility::OnExitAbility() {
  m_FinishOnAnimationEnd = m_SideAdjustment = false;
  m_CurrentLedgeTransform = nullptr;
  SetOnHang(false);
  ThirdPersonAbstractClimbing::OnExitAbility();
}

void ClimbingAbility::FixedUpdateAbility() {
  if (!IsLeaving() && IsPlaying(startState) && m_AnimatorManager->HasFinishedAnimation(startState)) {
    SetState(IdleState(bWallOnFoot));
  }
  // Turning is checked before the hold, because a turn that starts here raises IsRoutinePlaying
  // and HoldOn must then leave the body alone.
  CheckToTurn();
  if (HasFoundLedge(true)) {
    WallOnFeet();
    if (!IsLeaving()) {
      HoldOn();
    } else if (IsPlaying(m_HopUpStateName) && m_CurrentLedgeTransform != ObjectOf(topHit)) {
      OnEnterAbility();
    }
  }
  MoveWithLedge();
  InputControl();
  // While the body rounds a corner, TurnCharacterOnLedge sets the horizontal parameter, and Shimmy
  // would overwrite it with the raw input.
  if (!m_SideAdjustment) Shimmy();
  m_AnimatorManager->SetForwardParameter(Controls().VerticalInput());
}

void ClimbingAbility::HoldOn() {
  // The change starts only from the idle that no longer fits, so catching, turning and leaving
  // clips are not cut short.
  if (IsPlaying(IdleState(!bWallOnFoot))) Run(ChangeClimbType(bWallOnFoot ? ClimbType::Braced : ClimbType::Hang));
  m_CurrentLedgeTransform = ObjectOf(topHit);
  if (m_Engine->IsRoutinePlaying) return;
  SetCharacterPositionOnLedge();
  if (m_ClimbIK) m_ClimbIK->RunIK(topHit, m_ClimbableMask);
}

void ClimbingAbility::MoveWithLedge() {
  constexpr float kLongestGap = 5 * Time::kStep;
  if (!m_CurrentLedgeTransform) return;
  const Vec3 position = m_CurrentLedgeTransform->Position();
  // The stored position counts only if it is recent and belongs to the same ledge. After a longer
  // gap, or on a new ledge, the difference would throw the body across the scene.
  if (Time::Now() - m_LastTime < kLongestGap && m_LastLedgeTransform == m_CurrentLedgeTransform) {
    object.Translate(position - m_LedgeLastPosition, Space::World);
  }
  m_LastLedgeTransform = m_CurrentLedgeTransform;
  m_LedgeLastPosition = position;
  m_LastTime = Time::Now();
}

void ClimbingAbility::InputControl() {
  constexpr float kHurrySeconds = 0.5f, kFirmly = 0.5f;
  tpPlayerInput& input = Controls();
  const bool jump = input.GetButtonDown(m_JumpInput);
  // The hurry is noted before the early return below, so a press during a catch or a turn still
  // counts.
  if (jump) m_MultiplierLastTime = Time::Now() + kHurrySeconds;
  m_MoveMultiplier = m_MultiplierLastTime > Time::Now() ? 2 : 1;
  if (IsPlaying(startState) || IsLeaving() || m_Engine->IsRoutinePlaying) return;

  if (input.GetButtonDown(m_DropInput)) Leave(bWallOnFoot ? m_DropBracedStateName : m_DropHangStateName);
  if (input.VerticalInput() > kFirmly && !input.IsSideways()) {
    if (FreeAboveLedge()) {
      Capsule().SetEnabled(false);
      Leave(bWallOnFoot ? m_BracedClimbUpStateName : m_HangClimbUpStateName);
    } else if (jump && bWallOnFoot) {
      Leave(m_HopUpStateName, m_HopUpMotionMultiplier);
    }
  }
  if (!jump || !bWallOnFoot) return;
  // The side jump needs the look state, which Shimmy sets when a braced body can go no further
  // that way.
  if (input.IsSideways() && !input.IsUpOrDown() && IsPlaying(m_BracedLookStateName)) {
    Leave(input.HorizontalInput() > 0 ? "Climb.Jump Right" : "Climb.Jump Left", m_SideJumpMultiplier);
  }
  if (input.VerticalInput() < -kFirmly && !input.IsSideways()) Leave(m_JumpBackStateName, m_BackJumpMultiplier);
}

void ClimbingAbility::Leave(const std::string& state, Vec3 multiplier) {
  StopRoutines();
  // A stopped routine never reaches its own last line, so its flag has to be cleared here, or
  // Shimmy would stay off.
  m_SideAdjustment = false;
  m_FinishOnAnimationEnd = true;
  m_RootMotionMultiplier = multiplier;
  SetState(state);
}

void ClimbingAbility::SetOnHang(bool hanging) {
  if (m_ClimbIK) m_ClimbIK->SetOnHang(hanging);
}

Routine ClimbingAbility::ChangeClimbType(ClimbType m_ClimbType) {
  constexpr float kSettleFade = 0.05f;
  // The order matters: during a corner the routine quits before it claims the flag. Otherwise the
  // exchange claims it and quits if another routine already had it.
  if (m_SideAdjustment || std::exchange(m_Engine->IsRoutinePlaying, true)) co_return;
  const bool braced = m_ClimbType == ClimbType::Braced;
  const std::string change = braced ? m_HangToBracedStateName : m_BracedToHangStateName;
  SetState(change);
  // The deadline frees the flag even if the clip is replaced and never reports its end.
  const float deadline = Time::Now() + kLongestWait;
  while (!m_AnimatorManager->HasFinishedAnimation(change) && Time::Now() < deadline) co_await NextFrame();
  SetOnHang(!braced);
  co_await Seconds(Time::kStep);
  SetState(IdleState(braced), kSettleFade);
  m_Engine->IsRoutinePlaying = false;
}

}  // namespace vandrel
