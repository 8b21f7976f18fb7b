/*
 * Checks in each update whether a condition, a wait or a distance calls for leaving the state.
 */
#include "packages/graph/general_states.h"

#include "engine/core/random.h"

namespace vandrel {

void ConditionTransition::OnStateUpdate() {
  if (condition()) Transition(next);
}

void TimeTransition::OnStateBegin() { wait = Random().Range(shortest, longest); }

void TimeTransition::OnStateUpdate() {
  if (Graph().TimeInState() >= wait) Transition(next);
}

void DistanceTransition::OnStateUpdate() {
  if (!target.Get()) return;
  // The limit itself counts as near, and an unlinked side means staying.
  Transition(Distance(object.Position(), target.Get()->Position()) <= distance ? nearState : farState);
}

}  // namespace vandrel
