#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"

namespace vandrel {

/// What agent states steer a character through. Every order is ignored while its navigation agent is missing, off or
/// away from the mesh.
class AgentController : public Component {
 public:
  /// Found on its object as it wakes, unless set.
  Ref<NavAgent> agent;
  Ref<Animator> animator;
  /// The animator float that gets the agent's speed every frame; empty when something else animates it.
  std::string speedParameter = "Speed";

  bool CanMove() const { return agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh(); }
  /// Sets off, unless it has been stopped.
  void MoveTo(Vec3 point, float speed, float stoppingDistance = 0);
  /// It has nowhere to go, or is as near as it will get.
  bool HasArrived() const;
  /// Forgets where it was going.
  void Halt();
  /// Holds it in place, whatever it is told, until `Resume`.
  void Stop() { SetStopped(true); }
  void Resume() { SetStopped(false); }
  /// Moves the object there even if the agent cannot follow.
  void Warp(Vec3 point);
  /// Turns about the vertical by at most `degrees`; answers how many are left.
  float TurnTowards(Vec3 point, float degrees);

  void OnWake() override;

 private:
  void OnFrame() override;
  void SetStopped(bool stopped);
};

/// Feeds a walker's animator the floats "Speed", "AngularSpeed" (degrees a second) and "Direction" (degrees), damped.
class LocomotionDriver {
 public:
  explicit LocomotionDriver(Ref<Animator> animator = nullptr) : animator(animator) {}

  /// Call every frame. `direction` is the angle from the walker's nose to where it should go.
  void Do(float speed, float direction);

 private:
  Ref<Animator> animator;
};

}  // namespace vandrel
