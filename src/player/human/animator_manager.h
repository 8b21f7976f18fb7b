#pragma once

#include "engine/core/component.h"

namespace vandrel {

class Animator;

/// The abilities' way to the human form's animator.
class AnimatorManager : public Component {
 public:
  static constexpr int BaseLayerIndex = 0;
  /// A clip counts as over at this normalized time, and must have finished its travel by then.
  static constexpr float kFinishedAt = 0.9f;

  float m_TransitionDuration = 0.1f;
  std::string m_ForwardAnimatorParameter = "Forward";
  std::string m_HorizontalAnimatorParameter = "Horizontal";
  std::string m_TurnAnimatorParameter = "Turn";
  Ref<Animator> m_Animator;

  /// The skins' animators follow.
  void SetAnimatorState(std::string_view state, float transitionDuration, int layer);
  void SetAnimatorState(std::string_view state) { SetAnimatorState(state, m_TransitionDuration, BaseLayerIndex); }
  /// Never true of a loop.
  bool HasFinishedAnimation(std::string_view state) const;

  // With a damping time, each call stands for one physics step.
  void SetFloatParameter(std::string_view name, float value, float dampTime = 0);
  void SetForwardParameter(float value, float dampTime) {
    SetFloatParameter(m_ForwardAnimatorParameter, value, dampTime);
  }
  void SetHorizontalParameter(float value, float dampTime) {
    SetFloatParameter(m_HorizontalAnimatorParameter, value, dampTime);
  }
  void SetTurnParameter(float turn, float dampTime) { SetFloatParameter(m_TurnAnimatorParameter, turn, dampTime); }
  void SetForwardParameter(float value) { SetForwardParameter(value, m_TransitionDuration); }
  void SetHorizontalParameter(float value) { SetHorizontalParameter(value, m_TransitionDuration); }
  void SetTurnParameter(float turn) { SetTurnParameter(turn, m_TransitionDuration); }
  /// Puts all three at 0 at once.
  void Rest();

 private:
  void OnWake() override;
};

}  // namespace vandrel
