#pragma once

#include <string_view>

namespace vandrel {

class Animator;

/// What a layer of an animator is playing.
struct AnimatorStateInfo {
  /// Empty for a layer without states.
  std::string_view name;
  /// Of the clip that weighs most.
  std::string_view clipName;
  /// Seconds for one pass.
  float length = 0;
  bool loop = false;
  /// Passes played since the state was entered; it runs on past 1, looping or not.
  float normalizedTime = 0;
};

/// Code that runs with an animator state. All animators of a controller share it, so it keeps nothing about them.
/// A state is left, and then the next one entered, as the fade between them begins.
class StateHook {
 public:
  virtual ~StateHook() = default;

  virtual void OnStateEnter(Animator& animator) const {}
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) const {}
  virtual void OnStateExit(Animator& animator) const {}
};

}  // namespace vandrel
