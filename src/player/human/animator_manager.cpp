/*
 * Forwards animation requests to the human form's animator, and passes state changes on to the
 * skins' animators when their manager exists.
 */
#include "player/human/animator_manager.h"

#include "engine/animation/animator.h"
#include "player/skins/skin_animation_manager.h"

namespace vandrel {

void AnimatorManager::OnWake() { m_Animator = object.Get<Animator>(); }

void AnimatorManager::SetAnimatorState(std::string_view state, float transitionDuration, int layer) {
  m_Animator->CrossFadeInFixedTime(state, transitionDuration, layer);
  if (const auto skins = SkinAnimationManager::Instance())
    skins->CrossFadeInFixedTime(state, transitionDuration, layer);
}

bool AnimatorManager::HasFinishedAnimation(std::string_view state) const {
  const AnimatorStateInfo playing = m_Animator->CurrentState(BaseLayerIndex);
  // A clip of 2 seconds counts as over at 1.8. The name check gives false while another state is
  // current.
  return playing.name == state && !playing.loop && playing.normalizedTime >= kFinishedAt;
}

void AnimatorManager::SetFloatParameter(std::string_view name, float value, float dampTime) {
  // The fixed step makes damping independent of frame rate, provided this is called once per
  // physics step.
  m_Animator->SetFloat(name, value, dampTime, Time::kStep);
}

void AnimatorManager::Rest() {
  SetForwardParameter(0, 0);
  SetHorizontalParameter(0, 0);
  SetTurnParameter(0, 0);
}

}  // namespace vandrel
