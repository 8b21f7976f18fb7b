/*
 * Behaviours that switch some visible or audible effect on as a state begins and usually switch it
 * back as it ends. Each skips its work when its reference is missing, so a partly wired state
 * still runs. Most end on a configured value; AgentAction alone restores what it found.
 */
#include "combat/enemies/states/show_states.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "framework/ui/sound_manager.h"
#include "packages/ik/head_tracking.h"
#include "packages/tween/tweens.h"

namespace vandrel {

void AnimatorState::OnWake() {
  if (!animator) animator = object.Get<Animator>();
}

void AgentAnimation::OnStateBegin() { agent = object.Get<NavAgent>(); }

void AgentAnimation::OnStateUpdate() {
  // The length is left squared, so a speed of 3 arrives as 9 and animator thresholds must be
  // squared too.
  if (animator && agent) animator->SetFloat("MoveSpeed", SquaredLength(agent->Velocity()));
}

void AgentAnimatorSetBool::OnStateBegin() {
  if (animator) animator->SetBool(paramaterName, enable);
}

void AgentAnimatorSetBool::OnStateEnd() {
  // Exit writes the opposite of `enable`, not the earlier value: with `enable` false, leaving sets
  // the flag to true.
  if (animator) animator->SetBool(paramaterName, !enable);
}

void AgentAnimatorSetTrigger::OnStateBegin() {
  if (animator) animator->SetTrigger(paramaterName);
}

void AgentAttack::SetAttacking(bool attacking) {
  if (!animator) return;
  animator->applyRootMotion = attacking;
  animator->SetBool("isAttacking", attacking);
}

void AgentRootMovement::OnStateBegin() {
  if (animator) animator->applyRootMotion = BeginActive;
}

void AgentRootMovement::OnStateEnd() {
  if (animator) animator->applyRootMotion = EndActive;
}

void AgentAction::OnStateBegin() {
  // Looked up anew on each entry, so an exit without an animator touches nothing.
  animator = Agent() ? Agent()->animator : nullptr;
  if (!animator) return;
  animator->SetTrigger(triggerName);
  previousRootMotion = std::exchange(animator->applyRootMotion, applyRootMotion);
}

void AgentAction::OnStateEnd() {
  if (animator) animator->applyRootMotion = previousRootMotion;
}

void AgentLookAt::Look(bool active) {
  if (lookAt) lookAt->active = active;
}

void ParticleState::Play(bool on) {
  if (particle) on ? particle->Play() : particle->Stop();
}

void PlaySoundState::PlayIf(bool wanted) const {
  if (wanted && audioClip) SoundManager::PlaySound_OneShot(audioClip);
}

void DoChangeState::ScaleTo(Vec3 scale) const {
  // The exit scale is the configured `originalScale`; the target's real scale is never read.
  if (target) Tweens::Scale(*target, scale, duration).SetEase(ease);
}

}  // namespace vandrel
