#pragma once

#include "packages/graph/behaviour_graph.h"

namespace vandrel {

/// Calls whichever of its functions are set.
class StateAction : public StateBehaviour {
 public:
  std::function<void()> onBegin;
  std::function<void()> onUpdate;
  std::function<void()> onEnd;

  void OnStateBegin() override { Call(onBegin); }
  void OnStateUpdate() override { Call(onUpdate); }
  void OnStateEnd() override { Call(onEnd); }

 private:
  static void Call(const std::function<void()>& action) {
    if (action) action();
  }
};

class ConditionTransition : public StateBehaviour {
 public:
  ConditionTransition(std::function<bool()> condition, StateLink next)
      : condition(std::move(condition)), next(std::move(next)) {}

  void OnStateUpdate() override;

 private:
  std::function<bool()> condition;
  StateLink next;
};

/// Goes on after a time picked anew, between two limits, at each visit.
class TimeTransition : public StateBehaviour {
 public:
  TimeTransition(float shortest, float longest, StateLink next)
      : shortest(shortest), longest(longest), next(std::move(next)) {}

  float shortest;
  float longest;
  StateLink next;

  void OnStateBegin() override;
  void OnStateUpdate() override;

 private:
  float wait = 0;
};

/// Goes to `nearState` while the target is within `distance`, and to `farState` while it is not. With no target it
/// stays.
class DistanceTransition : public StateBehaviour {
 public:
  DistanceTransition() = default;
  DistanceTransition(Slot<Ref<Object>> target, float distance, StateLink nearState, StateLink farState = {})
      : target(std::move(target)), distance(distance), nearState(std::move(nearState)), farState(std::move(farState)) {}

  Slot<Ref<Object>> target;
  float distance = 2;
  StateLink nearState;
  StateLink farState;

  void OnStateUpdate() override;
};

}  // namespace vandrel
