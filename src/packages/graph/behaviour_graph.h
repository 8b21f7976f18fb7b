#pragma once

#include <deque>

#include "engine/core/component.h"

namespace vandrel {

class BehaviourGraph;

/// A way out of a state: the name of the state it leads to. An unlinked one leads nowhere.
struct StateLink {
  StateLink() = default;
  StateLink(const char* target) : target(target) {}
  StateLink(std::string target) : target(std::move(target)) {}

  bool IsLinked() const { return !target.empty(); }

  std::string target;
};

/// A value that behaviours pass to each other. Copies share it: `follow.target = finder.output` binds one behaviour's
/// input to another's output, and `follow.target = Ref(gate)` gives it a value of its own.
template <class T>
class Slot {
 public:
  Slot(T value = T()) : value(std::make_shared<T>(std::move(value))) {}

  const T& Get() const { return *value; }
  void Set(T newValue) { *value = std::move(newValue); }

 private:
  std::shared_ptr<T> value;
};

/// One thing that a state does. It is a component of the graph's object, and stays enabled between visits.
class StateBehaviour : public Component {
 public:
  virtual void OnStateBegin() {}
  /// Every frame, while game time runs.
  virtual void OnStateUpdate() {}
  virtual void OnStateEnd() {}

  /// Whether its state is the current one.
  bool IsCurrent() const { return current; }
  BehaviourGraph& Graph() const { return *graph; }
  /// Leaves its state, once the hook that is running has returned. Does nothing for an unlinked link, outside its
  /// state, or when another behaviour has asked first.
  void Transition(const StateLink& link);

 private:
  friend class BehaviourGraph;
  friend class GraphState;
  Ref<BehaviourGraph> graph;
  bool current = false;
};

class GraphState {
 public:
  GraphState(BehaviourGraph& graph, std::string name);

  const std::string name;

  /// Behaviours run in the order they were added.
  template <std::derived_from<StateBehaviour> T, class... Args>
  T& Add(Args&&... args) {
    T& behaviour = object.Add<T>(std::forward<Args>(args)...);
    behaviour.graph = graph;
    behaviours.push_back(behaviour);
    return behaviour;
  }
  /// Goes on to `next` after that many seconds here.
  GraphState& After(float seconds, StateLink next);
  /// Goes on to `next` in the first frame in which `condition` holds.
  GraphState& When(std::function<bool()> condition, StateLink next);
  /// Calls `action` as the state begins.
  GraphState& Do(std::function<void()> action);

 private:
  friend class BehaviourGraph;
  Ref<BehaviourGraph> graph;
  Object& object;
  Refs<StateBehaviour> behaviours;
};

/// A state machine of named states. It enters the first of them in its first frame, ends its state when disabled, and
/// starts over when enabled again.
///
///     GraphState& chase = graph.State("Chase");
///     chase.Add<AgentFollow>().target = prey;
///     chase.Add<DistanceTransition>(prey, 2.f, "Strike");
///     graph.State("Strike").Do(swing).After(1, "Chase");
class BehaviourGraph : public Component {
 public:
  /// The state of that name, added if there is none yet.
  GraphState& State(std::string_view name);
  bool HasState(std::string_view name) const { return IndexOf(name).has_value(); }
  /// Empty before the first state and while disabled.
  std::string_view CurrentState() const { return current ? states[*current].name : std::string_view(); }
  float TimeInState() const { return Time::Now() - enteredAt; }

  /// Ends the current state and begins that one, even if they are the same: at once, or after the hook of this graph
  /// that is running, or when it next runs. False, and no change, when there is no such state.
  bool GoTo(std::string_view name);

  void OnDisable() override;

 private:
  friend class StateBehaviour;

  void OnFrame() override;
  std::optional<size_t> IndexOf(std::string_view name) const;
  void Settle();
  void BeginState(size_t state);
  void EndState();

  std::deque<GraphState> states;
  std::optional<size_t> current;
  std::optional<size_t> next;
  float enteredAt = 0;
  bool inHook = false;
};

}  // namespace vandrel
