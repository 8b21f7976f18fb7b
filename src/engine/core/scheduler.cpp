/*
 * Runs coroutines in pieces, each up to its next wait. Start runs the first piece at once;
 * Wait::await_suspend then notes in the current Task what is awaited, Scheduler::Resume continues
 * the tasks whose wait is due, and Sweep drops the ended ones. Routines that await one another
 * share one Task, whose `innermost` is the handle to resume.
 */
#include "engine/core/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/process_state.h"

namespace vandrel {
namespace {

using detail::Task;
using Kind = Wait::Kind;

// Keeps rounding from making a wait of a whole number of frames one frame longer.
constexpr double kSlack = 1e-6;

// Lets a Wait find the Task it belongs to. Task::Resume puts the old value back, since a routine
// may start another.
Task* currentTask = nullptr;

bool IsDue(const Task& task, Kind moment, const Clock& clock) {
  if (task.kind == Kind::Step || task.kind == Kind::EndOfFrame) return task.kind == moment;
  // A wait never ends in the frame it began: even Seconds(0) takes until the next one.
  if (moment != Kind::Frame || task.frame == clock.frames) return false;
  switch (task.kind) {
    case Kind::Seconds:
      return clock.game + kSlack >= task.deadline;
    case Kind::RealSeconds:
      return clock.real + kSlack >= task.deadline;
    case Kind::Condition:
      return task.condition();
    default:
      return true;
  }
}

/// Runs `work` for `task`, which ends if `work` throws.
void RunGuarded(Task& task, auto work) {
  bool survived = false;
  Guarded(task.owner.Get(), [&] {
    work();
    survived = true;
  });
  if (!survived) task.stopped = true;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  const Clock& clock = ProcessState<Clock>();
  Task& task = *currentTask;
  task.innermost = waiting;
  task.kind = kind;
  task.frame = clock.frames;
  task.deadline = (kind == Kind::RealSeconds ? clock.real : clock.Now()) + seconds;
  task.condition = std::move(condition);
}

Task::Task(Component& owner, Routine routine, bool isTimer)
    : owner(owner), routine(std::move(routine)), isTimer(isTimer), innermost(this->routine.coroutine) {}

void Task::Resume() {
  Task* const outer = std::exchange(currentTask, this);
  executing = true;
  innermost.resume();
  executing = false;
  currentTask = outer;
  if (!routine.coroutine.done()) return;
  stopped = true;
  // Rethrows what the routine threw, for RunGuarded to handle; until here the promise has held it,
  // so the state above is restored first.
  routine.await_resume();
}

bool RoutineHandle::IsRunning() const {
  const auto running = task.lock();
  return running && running->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto running = task.lock()) running->stopped = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool isTimer) {
  const auto task = tasks.emplace_back(std::make_shared<Task>(owner, std::move(routine), isTimer));
  RunGuarded(*task, [&] { task->Resume(); });
  return RoutineHandle(task);
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& task : tasks) {
    if (!task->isTimer && task->owner.Get() == &owner) task->stopped = true;
  }
}

void Scheduler::Resume(Kind moment) {
  const Clock& clock = ProcessState<Clock>();
  // The count is fixed beforehand: tasks started during the loop have already run to their first
  // wait.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (!task.IsRunning()) continue;
    RunGuarded(task, [&] {
      if (!IsDue(task, moment, clock)) return;
      // An owner that is destroyed but not yet freed still reads non-null, so IsRunning lets it
      // through.
      if (task.owner->IsDestroyed()) return void(task.stopped = true);
      task.Resume();
    });
  }
}

void Scheduler::Sweep() {
  // A routine that stopped itself is still executing, and a coroutine may be destroyed only while
  // suspended.
  std::erase_if(tasks, [](const auto& task) { return !task->IsRunning() && !task->executing; });
}

}  // namespace vandrel
