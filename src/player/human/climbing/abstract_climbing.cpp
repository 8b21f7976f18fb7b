/*
 * Finds a ledge ahead of the character and moves the body to it. `HasFoundLedge` sweeps a capsule
 * forward for wall faces, pairs them with a top found by rays cast downward, and keeps the lowest
 * pair in `frontHit` and `topHit`. The clearance test and the target position read those two, so a
 * search must have succeeded first. On entry the body turns kinematic and glides to the target.
 * The abilities at the end differ in the heights and distances they set.
 */
#include "player/human/climbing/abstract_climbing.h"

#include "player/human/climbing/climb_ladder_ability.h"

namespace vandrel {
namespace {

constexpr float kProbeRadius = 0.05f;
// The upward part of a normal: less than the one is a wall, more than the other a top.
constexpr float kWall = 0.3f;
// With unit normals, a top may tilt by about 37 degrees, and a wall may lean about 17 degrees from
// upright.
constexpr float kTop = 0.8f;

bool Touches(Vec3 point, LayerMask mask) { return !Physics::OverlapSphere(point, kProbeRadius, mask).empty(); }

}  // namespace

void ThirdPersonAbstractClimbing::OnWake() {
  ThirdPersonAbility::OnWake();
  if (const auto ladders = object.Get<ClimbLadderAbility>()) m_LadderMask = ladders->LadderMask();
}

// The centres of the capsule's end spheres, drawn in by the radius so that its ends meet the two
// heights. Heights of 0.6 and 0.15 with radius 0.15 give centres at 0.45 and 0.3.
std::pair<Vec3, Vec3> ThirdPersonAbstractClimbing::SearchCapsule() const {
  return {object.Position() + kUp * (m_VerticalLinecastStartPoint - m_CastCapsuleRadius),
          object.Position() + kUp * (m_VerticalLinecastEndPoint + m_CastCapsuleRadius)};
}

bool ThirdPersonAbstractClimbing::HasFoundLedge(bool m_IsAlreadyClimbing) {
  // The sweep starts two radii behind, so that a wall close to the character is not already
  // overlapped. For a reach of 0.5 and radius 0.15 the centre runs from -0.3 to 0.35, and the
  // capsule's front ends at 0.5.
  const float r = m_CastCapsuleRadius;
  const Vec3 behind = object.Forward() * -2 * r;
  const auto [upper, lower] = SearchCapsule();
  frontHit = {};
  std::vector<Ledge> ledges;
  // Taken by value because `CentreOnLedge` moves the hit point. During a climb that step is left
  // out and the point stays where the sweep met the wall.
  for (RayHit capsuleHit : Physics::CapsuleCastAll(upper + behind, lower + behind, r, object.Forward(),
                                                   m_MaxDistanceToFindLedge + r, m_ClimbableMask)) {
    if (capsuleHit.distance > 0 && (m_IsAlreadyClimbing || CentreOnLedge(capsuleHit)))
      AddHitsToList(capsuleHit, ledges);
  }
  if (ledges.empty()) return false;
  // Of several ledges the one with the lowest top wins.
  const Ledge lowest = std::ranges::min(ledges, {}, [](const Ledge& ledge) { return ledge.top.point.y; });
  frontHit = lowest.front;
  topHit = lowest.top;
  return true;
}

// Feels along the ledge over three radii and moves the hit to the middle of the stretch that
// touches. With radius 0.2 and 10 iterations, 20 samples lie 0.03 apart, from -0.3 to 0.27. A
// stretch shorter than one radius is refused; gaps inside it do not count.
bool ThirdPersonAbstractClimbing::CentreOnLedge(RayHit& hit) const {
  const int samples = 2 * m_Iterations;
  const float span = 3 * m_CastCapsuleRadius;
  std::optional<Vec3> first;
  Vec3 last;
  for (int i = 0; i < samples; ++i) {
    const Vec3 sample = hit.point + AlongLedge(hit) * (span * i / samples - span / 2);
    if (!Touches(sample, m_ClimbableMask)) continue;
    last = sample;
    if (!first) first = sample;
  }
  if (!first || Distance(*first, last) < m_CastCapsuleRadius) return false;
  hit.point = Lerp(*first, last, 0.5f);
  return true;
}

void ThirdPersonAbstractClimbing::AddHitsToList(const RayHit& hit, std::vector<Ledge>& ledges) const {
  // Refuses ladders, faces that lean too far, and points no higher than the character's own
  // position.
  if (Touches(hit.point, m_LadderMask) || std::abs(hit.normal.y) >= kWall || hit.point.y <= object.Position().y) return;
  if (const auto top = CastLedgeFromTop(hit)) ledges.push_back({hit, *top});
}

std::vector<RayHit> ThirdPersonAbstractClimbing::TopsToward(Vec3 point, float reach) const {
  constexpr float kFallLookAhead = 0.1f;
  float end = m_VerticalLinecastEndPoint;
  // A fall stretches the rays downward: at -3 a second, an end of 0.4 drops to 0.1. It does not go
  // below 0, and rising leaves it unchanged.
  if (m_UpdateCastByVerticalSpeed) end = Clamp(end + Body().Velocity().y * kFallLookAhead, 0, end);
  const Vec3 start = object.Position() + kUp * m_VerticalLinecastStartPoint;
  // The first ray falls at the character itself and the last one step short of `reach`.
  const Vec3 step = Normalized(Flat(point - object.Position())) * reach / m_Iterations;
  std::vector<RayHit> tops;
  for (int i = 0; i < m_Iterations; ++i) {
    const auto hits = Physics::RaycastAll(start + step * i, kDown, m_VerticalLinecastStartPoint - end, m_ClimbableMask);
    tops.insert(tops.end(), hits.begin(), hits.end());
  }
  return tops;
}

std::optional<RayHit> ThirdPersonAbstractClimbing::CastLedgeFromTop(const RayHit& front) const {
  for (const RayHit& top : TopsToward(front.point, m_MaxDistanceToFindLedge)) {
    // The top must belong to the same object as the wall, or a floor behind it could pass for the
    // ledge.
    if (ObjectOf(top) == ObjectOf(front) && top.normal.y > kTop) return top;
  }
  return {};
}

bool ThirdPersonAbstractClimbing::FreeAboveLedge() const {
  constexpr float kFloorSearch = 1.5f, kToeRoom = 0.1f;
  const float r = m_CastCapsuleRadius;
  // Looks for floor two body radii past the edge, from 1 above the top to 0.5 below it.
  const Vec3 overFloor = topHit.point + kUp + object.Forward() * 2 * Capsule().Radius();
  if (!Physics::Raycast(overFloor, kDown, kFloorSearch, Surroundings(), Triggers::Ignore)) return false;
  const Vec3 lower = topHit.point + kUp * (r + kToeRoom) - object.Forward() * 2 * r;
  // The swept shape is half as tall as the body, with its underside 0.1 above the top.
  const Vec3 upper = lower + kUp * (Capsule().Height() / 2 - 2 * r);
  return !Physics::CapsuleCast(lower, upper, r, -frontHit.normal, 4 * r, Surroundings());
}

Vec3 ThirdPersonAbstractClimbing::CalculatePositionOnLedge() const {
  // Adds the ground that the present horizontal speed covers in one step to the distance from the
  // wall.
  const float out = m_ForwardDeltaFromLedge + Length(Flat(Body().Velocity())) * Time::kStep;
  return Flat(frontHit.point + frontHit.normal * out) + kUp * (topHit.point.y - m_VerticalDeltaFromLedge);
}

void ThirdPersonAbstractClimbing::SetCharacterPositionOnLedge() {
  object.SetPositionAndRotation(CalculatePositionOnLedge(), CalculateRotation());
}

Routine ThirdPersonAbstractClimbing::UpdateCharacterPos() {
  // The flag is shared through the engine, so a second glide ends here while one is running.
  if (std::exchange(m_Engine->IsRoutinePlaying, true)) co_return;
  co_await GlideTo(CalculatePositionOnLedge(), m_PositioningSmoothnessTime, CalculateRotation());
  Body().SetKinematic(false);
  m_Engine->IsRoutinePlaying = false;
}

void ThirdPersonAbstractClimbing::OnEnterAbility() {
  // Kinematic before the glide starts, so that physics does not pull against it. The glide's end
  // undoes this, but gravity stays off.
  Body().SetKinematic(true);
  Body().SetUseGravity(false);
  Run(UpdateCharacterPos());
  ThirdPersonAbility::OnEnterAbility();
}

void ThirdPersonAbstractClimbing::OnExitAbility() {
  EndClimb();
  ThirdPersonAbility::OnExitAbility();
}

LowLedgeAbility::LowLedgeAbility(std::string state) {
  m_EnterState = std::move(state);
  m_VerticalDeltaFromLedge = 0.55f;
  m_UseVerticalRootMotion = m_FinishOnAnimationEnd = true;
}

void LowLedgeAbility::OnEnterAbility() {
  ThirdPersonAbstractClimbing::OnEnterAbility();
  Capsule().SetEnabled(false);
}

StepUpAbility::StepUpAbility() : LowLedgeAbility("Climb.Step Up") {
  m_MaxDistanceToFindLedge = 0.5f;
  m_VerticalLinecastStartPoint = 0.6f;
  m_VerticalLinecastEndPoint = 0.15f;
  m_CastCapsuleRadius = 0.15f;
}

// Searches from 0.4 to 1.1, which overlaps the step's 0.15 to 0.6: a ledge at 0.5 lies within
// both.
LowerClimbAbility::LowerClimbAbility() : LowLedgeAbility("Climb.Lower Climb") {
  m_ForwardDeltaFromLedge = 0.45f;
  m_VerticalLinecastStartPoint = 1.1f;
  m_VerticalLinecastEndPoint = 0.4f;
  m_CastCapsuleRadius = 0.2f;
}

}  // namespace vandrel
