/*
 * Starts the climb down from an edge. CastBellow looks for a face under it with free air in front,
 * TryEnterAbility turns the body and stores a starting point, and OnEnterAbility glides there
 * without collider or gravity while the clip drives the drop. OnExitAbility restores both.
 */
#include "player/human/climbing/drop_to_climb_ability.h"

#include "framework/ui/input_utility.h"

namespace vandrel {

DropToClimbAbility::DropToClimbAbility() {
  m_EnterState = "Climb.Drop to Ledge Bellow";
  m_TransitionDuration = 0.2f;
  m_UseRotationRootMotion = m_UseVerticalRootMotion = m_FinishOnAnimationEnd = true;
}

std::optional<RayHit> DropToClimbAbility::CastBellow() const {
  constexpr float kProbeOut = 0.1f, kProbeRadius = 0.05f, kSheer = 0.1f;
  const Vec3 ahead = object.Position() + object.Forward() * m_DistanceToCast + kDown * m_MaxHeightBellow;
  const auto hitBellow = Physics::Raycast(ahead, -object.Forward(), m_DistanceToCast, m_DroppableLayer);
  // A face sloping at 80 degrees has a normal with y of about 0.17 and is refused; an upright or
  // overhanging one passes.
  if (!hitBellow || hitBellow->normal.y >= kSheer) return {};
  if (!Physics::OverlapSphere(hitBellow->point + hitBellow->normal * kProbeOut, kProbeRadius, Surroundings()).empty())
    return {};
  const Vec3 outside = hitBellow->point + hitBellow->normal * Capsule().Radius();
  if (Physics::Raycast(outside, kDown, leastDepth, Surroundings(), Triggers::Ignore)) return {};
  return hitBellow;
}

bool DropToClimbAbility::TryEnterAbility() {
  if (!m_AutomaticDrop && !InputUtility::GetButton(inputKeyToDrop)) return false;
  const auto hitBellow = CastBellow();
  if (!hitBellow) return false;
  m_PositionFromLedge = Flat(hitBellow->point - hitBellow->normal * m_OffseFromLedge) + kUp * object.Position().y;
  // This is a turn, not a heading: facing 90 degrees with the normal at 180 gives 90, which leaves
  // the body facing away from the wall.
  m_RotationOnLedge = AngleAxis(Yaw(hitBellow->normal) - Yaw(object.Forward()), kUp);
  object.Rotate(m_RotationOnLedge);
  return true;
}

void DropToClimbAbility::OnEnterAbility() {
  // The run that brought it here would carry it off while it fades out.
  m_AnimatorManager->Rest();
  Body().SetVelocity(kZero);
  ThirdPersonAbility::OnEnterAbility();
  Run(SetPos());
  Capsule().SetEnabled(false);
  Body().SetUseGravity(false);
}

Routine DropToClimbAbility::SetPos() {
  constexpr float kSeconds = 0.1f;
  return GlideTo(m_PositionFromLedge, kSeconds);
}

void DropToClimbAbility::OnExitAbility() {
  ThirdPersonAbility::OnExitAbility();
  EndClimb();
  // CheckGround only ever sets this flag, so FallAbility could not enter unless it were cleared
  // here.
  m_Engine->isGrounded = false;
}

}  // namespace vandrel
