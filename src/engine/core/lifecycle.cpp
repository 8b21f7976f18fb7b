/*
 * Update compares a component's flags with what it has already been told and calls the hooks in
 * between: wake, enable, then disable. StartPending adds the start hook and enters the component
 * in the passes, which RunPass steps. Destroying only marks, queues and deactivates; FreeDestroyed
 * later runs the last hooks and releases the memory. Hooks may call back into this class at any
 * point, so flags are set before the hook they belong to and lists are walked by index.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/object_index.h"
#include "engine/core/process_state.h"

namespace vandrel {

Lifecycle& Lifecycle::Current() { return ProcessState<Lifecycle>(); }

void Lifecycle::Update(Component& component) {
  const auto present = [&] { return component.object.active && !component.destroyed; };

  if (!component.awake) {
    if (!present()) return;
    if (buildDepth > 0) return sleeping.push_back(&component);
    // Set before the hook, so that an Update made from inside OnWake does not wake it twice.
    component.awake = true;
    // While it wakes, changes to its own flags wait for the lines below.
    component.waking = true;
    Guarded(&component, [&] { component.OnWake(); });
    component.waking = false;
  }
  if (component.waking) return;

  const bool shouldRun = present() && component.enabled;
  if (shouldRun != component.running) {
    component.running = shouldRun;
    if (shouldRun) {
      // A component that has started rejoins its passes at once. A new one waits for StartPending,
      // so OnStart comes before its first pass hook.
      component.started ? JoinPasses(component) : unstarted.push_back(component);
      Guarded(&component, [&] { component.OnEnable(); });
    } else {
      for (int pass = 0; pass < Component::kPassCount; ++pass) LeavePass(component, pass);
      Guarded(&component, [&] { component.OnDisable(); });
    }
  }
  // Being disabled alone does not stop routines; an inactive object or destruction does. The flags
  // are read again because the hooks above may have changed them.
  if (!present()) component.StopRoutines();
}

void Lifecycle::UpdateActivity(Object& root) {
  std::vector<Component*> changed;
  // The flags of the whole tree settle before any hook runs, so hooks see a consistent state and
  // cannot disturb the walk.
  SetActivity(root, changed);
  UpdateInWakeOrder(std::move(changed));
}

void Lifecycle::SetActivity(Object& object, std::vector<Component*>& changed) {
  const bool active = object.activeSelf && !object.destroyed && (!object.parent || object.parent->active);
  // Activity below depends on this object's, so if it did not change there is nothing to pass
  // down.
  if (std::exchange(object.active, active) == active) return;
  for (const auto& component : object.components) changed.push_back(component.get());
  for (const auto& child : object.children) SetActivity(*child, changed);
}

void Lifecycle::UpdateInWakeOrder(std::vector<Component*> components) {
  std::ranges::sort(components, {}, [](const Component* one) { return std::pair(one->wakeOrder, one->serial); });
  for (Component* component : components) Update(*component);
}

// An exception from `build` is held until the components made so far have woken and the depth is
// restored. Inner calls leave theirs in `sleeping` for the outermost.
void Lifecycle::WakeTogether(const std::function<void()>& build) {
  std::exception_ptr error;
  ++buildDepth;
  try {
    build();
  } catch (...) {
    error = std::current_exception();
  }
  if (--buildDepth == 0) UpdateInWakeOrder(std::exchange(sleeping, {}));
  if (error) std::rethrow_exception(error);
}

void Lifecycle::StartPending() {
  // The size is read on each turn, so a component enabled by another's OnStart starts in this same
  // call.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // One that was disabled before its start is dropped here and queued again when enabled. One
    // queued twice starts once.
    if (!component || !component->running || component->started) continue;
    component->started = true;
    // Joined before the hook, so that if OnStart disables the component, LeavePass finds it and
    // takes it out.
    JoinPasses(*component);
    Guarded(component, [&] { component->OnStart(); });
  }
  unstarted.clear();
}

void Lifecycle::JoinPasses(Component& component) {
  for (int pass = 0; pass < Component::kPassCount; ++pass) {
    if (component.idle[pass]) continue;
    component.passIndex[pass] = static_cast<int>(passes[pass].size());
    passes[pass].push_back(&component);
  }
}

// Leaves a null in place of the entry, since RunPass may be walking the list and the other
// components' indices must hold.
void Lifecycle::LeavePass(Component& component, int pass) {
  if (const int index = std::exchange(component.passIndex[pass], -1); index >= 0) passes[pass][index] = nullptr;
}

void Lifecycle::RunPass(Component::Pass pass, void (Component::*hook)()) {
  StartPending();
  std::vector<Component*>& list = passes[pass];
  // The count is taken once: components that join during the pass wait for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (!component) continue;
    Guarded(component, [&] { (component->*hook)(); });
    if (component->idle[pass]) LeavePass(*component, pass);
  }
  // With no nulls removed, nothing has shifted and the stored indices are still right.
  if (std::erase(list, nullptr) == 0) return;
  for (int i = 0; i < std::ssize(list); ++i) list[i]->passIndex[pass] = i;
}

void Lifecycle::Destroy(Object& object) {
  if (std::exchange(object.destroyed, true)) return;
  doomedObjects.push_back(object);
  UpdateActivity(object);
}

void Lifecycle::Destroy(Component& component) {
  if (std::exchange(component.destroyed, true)) return;
  doomedComponents.push_back(component);
  Update(component);
}

void Lifecycle::DestroyAfter(Object& object, float seconds) { doomedLater.emplace(Time::Now() + seconds, object); }

void Lifecycle::Finish(Component& component) {
  // A component that never woke gets no OnDestroy. One reached both by itself and through its
  // object gets it once.
  if (!component.awake || std::exchange(component.finished, true)) return;
  Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::Finish(Object& object) {
  for (size_t i = 0; i < object.components.size(); ++i) Finish(*object.components[i]);
  for (const Ref<Object>& child : object.Children()) {
    if (child->IsDestroyed()) Finish(*child);
  }
}

void Lifecycle::FreeDestroyed() {
  while (!doomedLater.empty() && doomedLater.begin()->first <= Time::Now()) {
    // The entry leaves the map before Destroy runs hooks, which may add entries of their own. An
    // object that has already gone gives an empty Ref.
    if (const Ref<Object> due = doomedLater.extract(doomedLater.begin()).mapped()) Destroy(*due);
  }

  // All last hooks run before anything is freed, so they may still use each other. They may also destroy more.
  for (size_t components = 0, objects = 0; components < doomedComponents.size() || objects < doomedObjects.size();) {
    if (components < doomedComponents.size()) {
      Finish(*doomedComponents[components++]);
    } else {
      Finish(*doomedObjects[objects++]);
    }
  }
  scheduler.Sweep();

  // Components go before objects, because each is removed from the list that its object holds.
  for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
    ProcessState<ObjectIndex>().Remove(*doomed);
    auto& siblings = doomed->object.components;
    const auto at = std::ranges::find(siblings, doomed.Get(), &std::unique_ptr<Component>::get);
    // Taken out of the list first, so the destructor runs at the end of this turn, when `siblings`
    // is whole again.
    const std::unique_ptr<Component> freed = std::move(*at);
    siblings.erase(at);
  }
  const Refs<Object> objects = std::exchange(doomedObjects, {});
  // Last destroyed goes first. An entry whose object has gone in the meantime reads as null and is
  // skipped.
  for (auto doomed = objects.rbegin(); doomed != objects.rend(); ++doomed) {
    if (*doomed) (*doomed)->Detach();
  }
}

}  // namespace vandrel
