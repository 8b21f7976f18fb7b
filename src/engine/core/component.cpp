/*
 * Passes a component's requests on to the current Lifecycle and its scheduler, which do the
 * enabling, destroying and running of routines. Construction depends on Object::Add having named
 * an owner beforehand.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/type_name.h"

namespace vandrel {
namespace {

// Takes the owner and clears it, so one addition serves one component; a constructor that finds
// null throws.
Object& TakeNewOwner() {
  Object* owner = std::exchange(Lifecycle::Current().addingTo, nullptr);
  if (!owner) throw std::logic_error("components are made by Object::Add");
  return *owner;
}

// Takes its parameters by value because the coroutine outlives the call that starts it.
Routine Timer(Wait::Kind clock, float seconds, std::function<void()> action) {
  co_await Wait(clock, seconds);
  action();
}

}  // namespace

Component::Component() : object(TakeNewOwner()), serial(Lifecycle::Current().NextSerial()) {}

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value) Lifecycle::Current().Update(*this);
}

void Component::Destroy() { Lifecycle::Current().Destroy(*this); }

RoutineHandle Component::Run(Routine routine) {
  if (!object.IsActive() || destroyed) return {};
  // Set before the start, since the routine runs at once up to its first wait and may itself call
  // StopRoutines, which does nothing without this flag. After and AfterRealSeconds do not set it.
  hasRoutines = true;
  return Lifecycle::Current().scheduler.Start(*this, std::move(routine), false);
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines, false)) Lifecycle::Current().scheduler.StopRoutines(*this);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return Lifecycle::Current().scheduler.Start(*this, Timer(Wait::Kind::Seconds, seconds, std::move(action)), true);
}

RoutineHandle Component::AfterRealSeconds(float seconds, std::function<void()> action) {
  return Lifecycle::Current().scheduler.Start(*this, Timer(Wait::Kind::RealSeconds, seconds, std::move(action)), true);
}

std::string Component::Describe() const { return fmt::format("{} ({})", object.Path(), TypeName(typeid(*this))); }

}  // namespace vandrel
