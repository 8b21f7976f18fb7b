/*
 * Gives the abilities their shared life cycle and movement helpers. FixedUpdateMe asks an idle
 * ability whether it can enter and an active one whether it is done, and passes the answer to the
 * engine, which calls OnEnterAbility or OnExitAbility in return. Overrides of those two need to
 * call the base versions, which keep Active and the current state in step.
 */
#include "player/human/third_person_ability.h"

#include "engine/physics/physics.h"
#include "framework/layers.h"

namespace vandrel {

void ThirdPersonAbility::OnWake() {
  m_Engine = object.Get<Kestova>();
  m_AnimatorManager = object.Get<AnimatorManager>();
}

void ThirdPersonAbility::FixedUpdateMe() {
  if (!Active) {
    // The engine may refuse; Active then stays false and the ability asks again in the next step.
    if (TryEnterAbility()) m_Engine->OnEnterNewAbility(*this);
  } else if ((m_FinishOnAnimationEnd && m_AnimatorManager->HasFinishedAnimation(m_CurrentStatePlaying)) ||
             TryExitAbility()) {
    m_Engine->OnExitActiveAbility(*this);
  }
}

void ThirdPersonAbility::OnEnterAbility() {
  OnEnterAbilityEvent();
  Active = true;
  SetState(GetEnterState());
}

void ThirdPersonAbility::OnExitAbility() {
  // A glide still running would go on moving the body after another ability had taken over.
  StopRoutines();
  OnExitAbilityEvent();
  Active = false;
  // Without this, SetState would take the next entry for a repeat and start no clip.
  m_CurrentStatePlaying.clear();
}

void ThirdPersonAbility::SetState(const std::string& state, float transitionDuration) {
  if (state == m_CurrentStatePlaying) return;
  m_AnimatorManager->SetAnimatorState(state, transitionDuration, AnimatorManager::BaseLayerIndex);
  m_CurrentStatePlaying = state;
}

bool ThirdPersonAbility::FreeOnMove(Vec3 direction) const {
  return IsFreeOf(direction, [this](Vec3 normal) { return !m_Engine->IsWalkable(normal); });
}

bool ThirdPersonAbility::FreeOnMove() const {
  // A y below 0.5 means steeper than 60 degrees.
  return IsFreeOf(object.Forward(), [](Vec3 normal) { return normal.y < 0.5f; });
}

bool ThirdPersonAbility::IsFreeOf(Vec3 direction, const std::function<bool(Vec3)>& blocks) const {
  constexpr float kLeastLookAhead = 0.25f;
  const float radius = Capsule().Radius();
  // The cast has half the capsule's radius, so its lowest point is 1.5 radii above the feet: with
  // a radius of 0.3, anything lower than 0.45 does not block.
  const Vec3 knees = object.Position() + kUp * 2 * radius,
             head = object.Position() + kUp * (Capsule().Height() - radius);
  // If a step lasts 0.02 seconds, a speed of 8 looks 0.25 + 64 * 0.02 = 1.53 ahead.
  const float distance = kLeastLookAhead + SquaredLength(Body().Velocity()) * Time::kStep;
  return std::ranges::none_of(
      Physics::CapsuleCastAll(knees, head, radius / 2, direction, distance, m_Engine->GroundMask(), Triggers::Ignore),
      [&](const RayHit& hit) { return blocks(hit.normal) && !hit.collider->object.HasTag("Player"); });
}

bool ThirdPersonAbility::FaceStick() {
  if (IsZero(Controls().RelativeInput())) return false;
  object.SetRotation(GetRotationFromDirection(Controls().RelativeInput()));
  return true;
}

void ThirdPersonAbility::DriveForward(float speed) {
  const Vec3 velocity = Flat(object.Forward()) * speed + kUp * Body().Velocity().y;
  // When the way is blocked the velocity is left as it was, not set to zero.
  if (FreeOnMove(velocity)) Body().SetVelocity(velocity);
}

LayerMask ThirdPersonAbility::Surroundings() {
  using namespace Layer;
  return ~LayerMask::Of(Player, PlayerRagdoll, DeerHitCollider, Volume, Grab, Greeting, Water, Debris, UI, Minimap);
}

Routine ThirdPersonAbility::GlideTo(Vec3 target, float seconds, std::optional<Quat> facing) {
  constexpr float kTurnRate = 5.3f;  // A tenth of the way in each physics step.
  const Vec3 start = object.Position();
  for (float time = Time::Delta(); time < seconds; time += Time::Delta()) {
    object.SetPosition(Lerp(start, target, time / seconds));
    // This eases toward the facing by a share each frame and does not snap to it at the end, so a
    // short glide stops before the full turn.
    if (facing) object.SetRotation(Lerp(object.Rotation(), *facing, Damping(kTurnRate, Time::Delta())));
    co_await NextFrame();
  }
  // The loop ends before the full time is reached, so this last step puts the body exactly on
  // target; with zero seconds it is the only move.
  object.SetPosition(target);
}

void ThirdPersonAbility::EndClimb() {
  m_Engine->IsRoutinePlaying = false;
  // All of these are set whether or not the climb changed them, so any climb can end here. Gravity
  // matters beyond falling, since the engine's ground handling checks it.
  Capsule().SetEnabled(true);
  Body().SetKinematic(false);
  Body().SetUseGravity(true);
  m_AnimatorManager->Rest();
}

}  // namespace vandrel
