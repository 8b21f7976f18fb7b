/*
 * Runs a machine of named states whose behaviours have hooks for begin, update and end. A request
 * for a change is stored in `next`, and `Settle` carries it out by ending one state and beginning
 * the other. While `inHook` is set a request only waits, so states never change underneath a
 * running hook. A frame settles, updates the current behaviours and settles again, so a change
 * asked for in an update happens in that same frame.
 */
#include "packages/graph/behaviour_graph.h"

#include "packages/graph/general_states.h"

namespace vandrel {
namespace {
/// States that pass straight on to each other get this far in one go, and carry on in the next frame.
constexpr int kMostTransitionsAtOnce = 16;
}  // namespace

void StateBehaviour::Transition(const StateLink& link) {
  // The first transition wins, while a direct `GoTo` replaces whatever is waiting.
  if (!current || !link.IsLinked() || graph->next) return;
  if (!graph->GoTo(link.target)) ReportFault(this, fmt::format("linked to a missing state \"{}\"", link.target));
}

GraphState::GraphState(BehaviourGraph& graph, std::string name)
    : name(std::move(name)), graph(graph), object(graph.object) {}

GraphState& GraphState::After(float seconds, StateLink next) {
  return When([graph = graph, seconds] { return graph->TimeInState() >= seconds; }, std::move(next));
}

GraphState& GraphState::When(std::function<bool()> condition, StateLink next) {
  Add<ConditionTransition>(std::move(condition), std::move(next));
  return *this;
}

GraphState& GraphState::Do(std::function<void()> action) {
  Add<StateAction>().onBegin = std::move(action);
  return *this;
}

std::optional<size_t> BehaviourGraph::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &GraphState::name);
  return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

GraphState& BehaviourGraph::State(std::string_view name) {
  const auto index = IndexOf(name);
  // A deque that grows at its end keeps references to its elements valid, so states handed out
  // earlier stay usable.
  return index ? states[*index] : states.emplace_back(*this, std::string(name));
}

bool BehaviourGraph::GoTo(std::string_view name) {
  const auto index = IndexOf(name);
  if (!index) return false;
  next = index;
  if (current && !inHook) Settle();
  return true;
}

void BehaviourGraph::OnFrame() {
  if (!current && !next && !states.empty()) next = 0;
  Settle();
  if (!current || Time::Delta() == 0) return;
  inHook = true;
  for (const Ref<StateBehaviour>& behaviour : states[*current].behaviours) {
    // Once a change is waiting, the remaining behaviours miss this update. The `current` flag is
    // already down if a hook disabled the graph.
    if (next || !behaviour || !behaviour->current) continue;
    Guarded(behaviour.Get(), [&] { behaviour->OnStateUpdate(); });
  }
  inHook = false;
  Settle();
}

void BehaviourGraph::OnDisable() {
  EndState();
  // Cleared last, because an end hook may have called `GoTo`, and the graph must start over at its
  // first state.
  next.reset();
}

void BehaviourGraph::Settle() {
  inHook = true;
  for (int i = 0; next && i < kMostTransitionsAtOnce; ++i) {
    EndState();
    // Tested again because an end hook can clear it by disabling the graph. It is emptied before
    // the begin hooks run, so that they can ask for the next change.
    if (next) BeginState(*std::exchange(next, std::nullopt));
  }
  inHook = false;
}

void BehaviourGraph::BeginState(size_t state) {
  current = state;
  enteredAt = Time::Now();
  for (const Ref<StateBehaviour>& behaviour : states[state].behaviours) {
    // An earlier behaviour may have switched the graph off.
    if (!current || !behaviour) continue;
    behaviour->current = true;
    Guarded(behaviour.Get(), [&] { behaviour->OnStateBegin(); });
  }
}

void BehaviourGraph::EndState() {
  if (!current) return;
  // `current` is emptied before the hooks run, so disabling the graph from one of them does not
  // end the state twice.
  for (const Ref<StateBehaviour>& behaviour : states[*std::exchange(current, std::nullopt)].behaviours) {
    if (!behaviour || !std::exchange(behaviour->current, false)) continue;
    Guarded(behaviour.Get(), [&] { behaviour->OnStateEnd(); });
  }
}

}  // namespace vandrel
