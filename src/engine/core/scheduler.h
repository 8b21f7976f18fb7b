#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace vandrel {

class Component;

/// One running routine, with the routines it is awaiting and what the innermost of them waits for.
struct detail::Task {
  Task(Component& owner, Routine routine, bool isTimer);
  bool IsRunning() const { return !stopped && owner; }
  /// Runs to the next wait.
  void Resume();

  Ref<Component> owner;
  Routine routine;
  bool isTimer;
  bool stopped = false;
  bool executing = false;

  std::coroutine_handle<> innermost;
  Wait::Kind kind = Wait::Kind::Frame;
  int64_t frame = 0;
  double deadline = 0;
  std::function<bool()> condition;
};

/// Resumes routines and timers in the order they were started. Internal to the engine's core.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, bool isTimer);
  /// Stops the routines of `owner`, but not its timers.
  void StopRoutines(const Component& owner);

  /// Resumes what is due at `moment`: `Step`, `EndOfFrame`, or `Frame` for all other waits.
  void Resume(Wait::Kind moment);
  /// Frees the frames of ended routines.
  void Sweep();

 private:
  std::vector<std::shared_ptr<detail::Task>> tasks;
};

}  // namespace vandrel
