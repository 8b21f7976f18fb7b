#pragma once

#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace vandrel {

class Camera;
class Collider;
struct Collision;

/// A piece of an object's behaviour, made by `Object::Add`. Override the hooks you need; a hook that throws is
/// reported as a fault and the frame goes on.
class Component : public Referable {
 public:
  Component();

  Object& object;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }
  bool IsAwake() const { return awake; }

  /// Removes this component only: disabled now, freed at the end of the frame.
  void Destroy();
  /// Whether it, its object or an ancestor is waiting to be freed.
  bool IsDestroyed() const { return destroyed || object.IsDestroyed(); }

  /// Among components that wake together, lower orders go first; equal ones in the order they were added.
  void SetWakeOrder(int order) { wakeOrder = order; }

  /// Runs `routine` up to its first wait. It ends when the object is deactivated or this component destroyed, not when
  /// the component is disabled. On an inactive object it does not start.
  RoutineHandle Run(Routine routine);
  void StopRoutines();
  /// Calls `action` once after that much game time, active or not, unless this component has been destroyed.
  RoutineHandle After(float seconds, std::function<void()> action);
  RoutineHandle AfterRealSeconds(float seconds, std::function<void()> action);

  std::string Describe() const override;

  // Life.

  /// Once, when the object is first active, even if this component is disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, while enabled, before the first frame or physics hook.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Just before it is freed, if it ever woke.
  virtual void OnDestroy() {}

  // Contacts. Disabled components get these too.

  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  /// `other` is what a particle hit or, on the thing hit, the particle system's object.
  virtual void OnParticleCollision(Object& other) {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}

  // From this object's animator and renderer.

  virtual void OnAnimatorMove() {}
  virtual void OnAnimatorIK(int layer) {}
  virtual void OnWillRender(Camera& camera) {}

  // The application.

  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  /// A call by method name: a device callback or an animation event.
  virtual void OnMessage(std::string_view method, std::string_view argument) {}

  // For engine modules that mirror an object.

  /// After `Object::WatchTransform`: the world transform went stale. Comes once until that is next read; only take
  /// note here, and read it later.
  virtual void OnTransformChanged() {}
  /// This object or an ancestor has a new parent.
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class Lifecycle;
  friend class Object;
  friend class ObjectIndex;

  enum Pass { kStepPass, kFramePass, kLatePass, kPassCount };

  // The three regular hooks. They are private so that no override calls them: reaching the empty one is how the
  // engine learns that it need not call this component again.
  virtual void OnPhysicsStep() { idle[kStepPass] = true; }
  virtual void OnFrame() { idle[kFramePass] = true; }
  virtual void OnLateFrame() { idle[kLatePass] = true; }

  uint64_t serial;
  int wakeOrder = 0;
  int passIndex[kPassCount] = {-1, -1, -1};
  bool idle[kPassCount] = {};
  bool enabled = true;
  bool awake = false;
  bool waking = false;
  bool running = false;
  bool started = false;
  bool destroyed = false;
  bool finished = false;
  bool hasRoutines = false;
};

// Object's templates that need the whole of Component.

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  BeginAdd();
  T* component = new T(std::forward<Args>(args)...);
  FinishAdd(component);
  return *component;
}

template <class T>
Ref<T> Object::Get() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get()); match && !component->destroyed) return {match, *component};
  }
  return nullptr;
}

template <class T>
Refs<T> Object::GetAll() const {
  Refs<T> found;
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get()); match && !component->destroyed) {
      found.emplace_back(match, *component);
    }
  }
  return found;
}

template <class T>
Ref<T> Object::GetInParent() const {
  for (const Object* at = this; at; at = at->parent) {
    if (Ref<T> found = at->Get<T>()) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::GetInChildren(Inactive inactive) const {
  if (Ref<T> found = Get<T>()) return found;
  for (const auto& child : children) {
    if (child->IsSkipped(inactive)) continue;
    if (Ref<T> found = child->GetInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

template <class T>
Refs<T> Object::GetAllInChildren(Inactive inactive) const {
  Refs<T> found = GetAll<T>();
  for (const auto& child : children) {
    if (child->IsSkipped(inactive)) continue;
    for (const Ref<T>& below : child->GetAllInChildren<T>(inactive)) found.push_back(below);
  }
  return found;
}

template <class Hook>
void Object::Notify(Hook&& hook) {
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.awake && !component.destroyed) Guarded(&component, [&] { hook(component); });
  }
}

}  // namespace vandrel
