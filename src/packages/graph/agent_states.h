#pragma once

#include "packages/graph/agent_controller.h"
#include "packages/graph/behaviour_graph.h"

namespace vandrel {

/// A behaviour that acts through an agent controller.
class AgentState : public StateBehaviour {
 public:
  /// The one on the graph's object, unless set.
  Ref<AgentController> agentController;

  /// Null when there is none.
  Ref<AgentController> Agent();
};

/// Walks somewhere, thinking again at intervals, and halts when its state ends.
class AgentMovement : public AgentState {
 public:
  float speed = 3.5f;
  float stoppingDistance = 0;
  /// Seconds between thoughts. The first comes in the state's first frame.
  float interval = 0.3f;
  /// Taken when it gets there.
  StateLink arrived;

  void OnStateBegin() override;
  void OnStateUpdate() override;
  void OnStateEnd() override;

 protected:
  /// Where to head now; nothing to carry on as it is.
  virtual std::optional<Vec3> NextDestination(AgentController& agent) = 0;

  /// It has been sent somewhere during this visit.
  bool underWay = false;

 private:
  float nextThought = 0;
};

class AgentMoveTo : public AgentMovement {
 public:
  Slot<Vec3> point;

 private:
  std::optional<Vec3> NextDestination(AgentController&) override { return point.Get(); }
};

class AgentFollow : public AgentMovement {
 public:
  Slot<Ref<Object>> target;

 private:
  std::optional<Vec3> NextDestination(AgentController& agent) override;
};

/// Keeps `safeDistance` from the target, running along whatever is in the way.
class AgentEscape : public AgentMovement {
 public:
  Slot<Ref<Object>> target;
  float safeDistance = 20;

 private:
  std::optional<Vec3> NextDestination(AgentController& agent) override;
};

/// Visits `points` in turn or, with none, strolls within `radius` of where it first began.
class AgentPatrol : public AgentMovement {
 public:
  Refs<Object> points;
  float radius = 8;
  /// Seconds at each stop.
  float rest = 1;

 private:
  std::optional<Vec3> NextDestination(AgentController& agent) override;

  std::optional<Vec3> home;
  std::optional<float> arrivedAt;
  size_t nextPoint = 0;
};

/// Turns on the spot toward the target.
class AgentTurnTo : public AgentState {
 public:
  Slot<Ref<Object>> target;
  /// Degrees a second.
  float turnRate = 240;
  /// Taken once it faces the target.
  StateLink facing;

  void OnStateUpdate() override;
};

}  // namespace vandrel
