// The part of `ClimbingAbility` that goes sideways: to a ledge's end, and around its corners.

#include "engine/animation/animator.h"
#include "player/human/climbing/climbing_ability.h"

namespace vandrel {

// Zero input counts as free to move, so letting go of the stick at a ledge's end brings the braced
// idle back. A braced body keeps its sideways value at the end, to steer the look, while a hanging
// one gets zero and stays still.
void ClimbingAbility::Shimmy() {
  constexpr float kDamping = 0.1f;
  float sideways = Controls().HorizontalInput();
  if (!CanClimbSide(sideways, !IsLeaving())) {
    if (IsPlaying(m_BracedHangStateName)) SetState(m_BracedLookStateName);
    if (!bWallOnFoot) sideways = 0;
  } else if (IsPlaying(m_BracedLookStateName)) {
    SetState(m_BracedHangStateName);
  }
  m_AnimatorManager->SetHorizontalParameter(sideways * m_MoveMultiplier, kDamping);
}

bool ClimbingAbility::CanClimbSide(float hordirection, bool canTurn) {
  constexpr float kHandHeight = 1.5f;
  constexpr LayerMask kLedgeFiller = LayerMask::Of(21);
  if (hordirection == 0) return true;
  const float side = Sign(hordirection);
  // When turning is allowed the body is on the ledge, so the probe starts from the body. On entry
  // the body may still be some way off, so the probe starts from the ledge that was found, half
  // the cast distance out from its face.
  const Vec3 beside = canTurn ? object.Position() + object.Right() * side * m_SideDistanceFromCharacter
                              : topHit.point + AlongLedge(frontHit) * side * m_SideDistanceFromCharacter +
                                    frontHit.normal * m_SideMaxDistanceToCast / 2;
  // The capsule is centred on the hands: with a height of 0.75 its ends lie 1.125 and 1.875 above
  // the feet.
  Vec3 lower = Flat(beside) + kUp * (object.Position().y + kHandHeight - m_SideCapsuleHeight / 2);
  const Vec3 height = kUp * m_SideCapsuleHeight;
  const auto more = Physics::CapsuleCast(lower, lower + height, m_SideCapsuleRadius, -frontHit.normal,
                                         m_SideMaxDistanceToCast, m_ClimbableMask | kLedgeFiller);
  // Meeting something is not enough. It must belong to the object being held, or the body would
  // shimmy onto a neighbouring ledge.
  if (more && ObjectOf(*more) == ObjectOf(topHit)) return true;

  // From beyond the end, back along the ledge's face.
  lower += object.Forward() * m_ForwardDeltaFromLedge;
  const Vec3 inward = object.Right() * -side;
  const auto hits = Physics::CapsuleCastAll(lower, lower + height, m_SideCapsuleRadius, inward,
                                            m_SideDistanceFromCharacter, m_ClimbableMask);
  const auto end = std::ranges::find(hits, ObjectOf(topHit), ObjectOf);
  // A cast that starts inside the ledge has no end to measure, so there is neither a corner to
  // round nor a place to slide to.
  if (end != hits.end() && end->distance == 0) return false;

  const bool braced = IsPlaying(m_BracedHangStateName);
  if (canTurn && IsOuterCorner(lower, lower + height, inward)) {
    Run(TurnCharacterOnLedge(side, Time::Now() + (braced ? 1 : 2) * m_TimeToTurnLedge));
    return true;
  }
  if (end != hits.end() && braced) {
    // The target is a point on the body's own x axis. With the end 0.4 to the right it is 0.4 -
    // 0.5 = -0.1, so the body slides back 0.1 to keep its distance from the end.
    const float toEnd = object.InverseTransformPoint(end->point).x;
    Run(FixCharacterPosition(object.TransformPoint(kRight * (toEnd - side * m_CharacterOffsetOnSide))));
  }
  return false;
}

bool ClimbingAbility::IsOuterCorner(Vec3 lower, Vec3 upper, Vec3 inward) const {
  // The probe goes past the face by its own radius plus the body's, to where the body would be
  // once around the corner. That space must be empty, and a sweep back from it must meet the same
  // ledge, which shows that the ledge has a side to hold.
  const Vec3 deeper = object.Forward() * (m_SideCapsuleRadius + Capsule().Radius());
  if (!Physics::OverlapCapsule(lower + deeper, upper + deeper, m_SideCapsuleRadius, Surroundings()).empty())
    return false;
  const auto face = Physics::CapsuleCast(lower + deeper, upper + deeper, m_SideCapsuleRadius, inward,
                                         m_SideMaxDistanceToCast, m_ClimbableMask);
  return face && ObjectOf(*face) == ObjectOf(topHit);
}

/// Only keeps the shimmy going: finding the ledge anew in each step is what turns the body.
Routine ClimbingAbility::TurnCharacterOnLedge(float direction, float timeToFinish) {
  // Shimmy may ask for the turn again, so the exchange lets one routine run and makes a second one
  // quit.
  if (m_Engine->IsRoutinePlaying || std::exchange(m_SideAdjustment, true)) co_return;
  while (Time::Now() < timeToFinish) {
    m_AnimatorManager->SetHorizontalParameter(direction);
    co_await NextStep();
  }
  m_SideAdjustment = false;
}

Routine ClimbingAbility::FixCharacterPosition(Vec3 target) {
  constexpr float kSlideSeconds = 0.05f;
  // A leaving clip moves the body itself, and a slide would pull against it.
  if (!IsLeaving()) co_await GlideTo(target, kSlideSeconds);
}

void ClimbingAbility::CheckToTurn() {
  constexpr float kReach = 0.6f;
  if (IsLeaving() || m_Engine->IsRoutinePlaying) return;
  const float sideways = Controls().HorizontalInput();
  const auto [upper, lower] = SearchCapsule();
  const auto wall =
      Physics::CapsuleCast(upper, lower, m_CastCapsuleRadius, object.Right() * sideways, kReach, m_ClimbableMask);
  // A wall without a top within the search heights offers nothing to hold, so the body does not
  // turn to it.
  if (!wall || TopsToward(wall->point, kReach).empty()) return;
  const std::string& left = bWallOnFoot ? m_BracedTurnLeftStateName : m_HangTurnLeftStateName;
  const std::string& right = bWallOnFoot ? m_BracedTurnRightStateName : m_HangTurnRightStateName;
  // For a body at yaw 0 beside a wall whose normal has yaw -90, the difference is 90, and after
  // that turn it looks straight into the wall.
  Run(InternalTurn(object.EulerAngles().y - Yaw(wall->normal), sideways > 0 ? right : left));
}

Routine ClimbingAbility::InternalTurn(float angleDelta, std::string state) {
  // Over the whole clip this leaves a few degrees, which the ledge then takes up.
  constexpr float kTurnRate = 3;
  m_Engine->IsRoutinePlaying = true;
  SetState(state);
  Animator& animator = *m_AnimatorManager->m_Animator;
  // The goal is fixed once at the start. Worked out anew in each frame from the turning body, it
  // would keep moving away.
  const Quat desired = AngleAxis(object.EulerAngles().y + angleDelta, kUp);
  const float deadline = Time::Now() + kLongestWait;
  while (!m_AnimatorManager->HasFinishedAnimation(state) && Time::Now() < deadline) {
    // During the blend the animator may still report the previous clip, whose length would give
    // the wrong turning speed.
    if (const AnimatorStateInfo playing = animator.CurrentState(); playing.name == state) {
      object.SetRotation(Lerp(object.Rotation(), desired, Damping(kTurnRate / playing.length, Time::Delta())));
    }
    co_await NextFrame();
  }
  // The clip's name decides the idle, because WallOnFeet may change bWallOnFoot during the turn.
  // The braced turn clips must therefore keep "Braced" in their names, and the hanging ones must
  // not have it.
  SetState(IdleState(state.find("Braced") != state.npos));
  m_Engine->IsRoutinePlaying = false;
}

}  // namespace vandrel
