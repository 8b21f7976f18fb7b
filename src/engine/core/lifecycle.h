#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scheduler.h"

namespace vandrel {

/// Wakes, enables, starts, steps and frees components. Internal to the engine's core.
class Lifecycle {
 public:
  static Lifecycle& Current();

  uint64_t NextSerial() { return ++serial; }

  /// Calls the hooks that bring `component` into line with its own flags and its object's activity.
  void Update(Component& component);
  /// Works out anew whether `root` and all below it are active, and updates their components.
  void UpdateActivity(Object& root);
  /// Runs `build`; nothing that it makes wakes until the outermost such call ends.
  void WakeTogether(const std::function<void()>& build);

  void StartPending();
  void RunPhysicsHooks() { RunPass(Component::kStepPass, &Component::OnPhysicsStep); }
  void RunFrameHooks() { RunPass(Component::kFramePass, &Component::OnFrame); }
  void RunLateHooks() { RunPass(Component::kLatePass, &Component::OnLateFrame); }

  void Destroy(Object& object);
  void Destroy(Component& component);
  void DestroyAfter(Object& object, float seconds);
  void FreeDestroyed();

  Scheduler scheduler;
  /// The object whose `Add` is constructing a component.
  Object* addingTo = nullptr;

 private:
  void SetActivity(Object& object, std::vector<Component*>& changed);
  void UpdateInWakeOrder(std::vector<Component*> components);
  void JoinPasses(Component& component);
  void LeavePass(Component& component, int pass);
  void RunPass(Component::Pass pass, void (Component::*hook)());
  void Finish(Component& component);
  void Finish(Object& object);

  uint64_t serial = 0;
  int buildDepth = 0;
  std::vector<Component*> sleeping;
  Refs<Component> unstarted;
  std::vector<Component*> passes[Component::kPassCount];
  Refs<Object> doomedObjects;
  Refs<Component> doomedComponents;
  std::multimap<float, Ref<Object>> doomedLater;
};

}  // namespace vandrel
