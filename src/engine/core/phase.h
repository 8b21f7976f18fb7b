#pragma once

#include "engine/core/event.h"

namespace vandrel {

/// The places in a frame where an engine module or a package does its work, in the order they come.
enum class Phase {
  /// Keys, mouse and fingers are up to date; on-screen controls now feed the touch device.
  TouchControls,
  /// All input is up to date; widgets and colliders now get their pointer events.
  Pointer,
  // Components start.
  BeforeSteps,
  // For each physics step: physics hooks, then
  Simulate,
  AfterSteps,
  // Frame hooks, routines and timers.
  Tweens,
  Timelines,
  Navigation,
  Animation,
  /// Whatever corrects the animated pose: puppets, IK, look-at.
  Posing,
  // Late hooks.
  Cameras,
  Particles,
  Audio,
  // Destruction.
  /// Only in frames that the host wants drawn.
  Draw,
  // Routines that wait for the end of the frame.
  Count,
};

/// The event raised at `phase` in every frame. A module's process state usually subscribes in its constructor.
Event<>& AtPhase(Phase phase);

}  // namespace vandrel
