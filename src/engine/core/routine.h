#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vandrel {

namespace detail {
struct Task;
}

/// What a routine can `co_await`; made by the functions below.
class Wait {
 public:
  enum class Kind { Frame, Step, EndOfFrame, Seconds, RealSeconds, Condition };

  explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {})
      : kind(kind), seconds(seconds), condition(std::move(condition)) {}

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}

 private:
  Kind kind;
  float seconds;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
/// Resumes after the next physics step's simulation and contact hooks.
inline Wait NextStep() { return Wait(Wait::Kind::Step); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
/// Game time; never resumes within the same frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
/// Tested now, then once a frame.
inline Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }

/// Work that spans frames. It does nothing until `Component::Run` starts it or another routine awaits it. Pass its
/// arguments by value, and do not write one as a lambda with captures: neither would outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    coroutine.promise().caller = caller;
    return coroutine;
  }
  void await_resume() const {
    if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
  }

 private:
  friend struct detail::Task;
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}
  std::coroutine_handle<promise_type> coroutine;
};

/// A started routine or timer. An empty one is not running, and stopping it does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task(std::move(task)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::Task> task;
};

}  // namespace vandrel
