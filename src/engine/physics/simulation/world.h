#pragma once

#include "engine/core/process_state.h"
#include "engine/physics/simulation/contact_tracker.h"
#include "engine/physics/simulation/joint_proxy.h"
#include "engine/physics/simulation/mouse_hover.h"

namespace vandrel::physics {

/// The application's one simulation: what the proxies share, and the order in which they act.
class World {
 public:
  World();
  static World& Current() { return ProcessState<World>(); }

  /// Takes up every change that the game has made to bodies and colliders.
  void Sync();
  void AddMoving(BodyProxy& body);
  void RemoveMoving(BodyProxy& body) { std::erase(movingBodies, &body); }
  void NoteHierarchyChanged() { movingInOrder = false; }

  /// For each layer, the layers that block it and those that raise triggers with it.
  std::array<LayerMask, Layer::Count> blocking;
  std::array<LayerMask, Layer::Count> sensing;
  Event<int, const Bounds&> sceneryChanged;

  btEmptyShape noShape;
  /// What a joint with no connected body hangs from.
  Actor ground;
  Dynamics dynamics;
  LayeredColliderTrees solids;
  LayeredColliderTrees triggers;
  std::vector<JointProxy*> joints;
  uint32_t lastColliderId = 0;
  /// How many actors have been driven in this step.
  int movers = 0;
  /// Whether queries call `Sync` first.
  bool autoSync = true;

  // Waiting for `Sync`.
  Refs<RigidBody> movedBodies;
  Refs<Collider> changedColliders;
  Refs<RigidBody> unbuiltBodies;
  // Waiting for the next step.
  Refs<Collider> drivenColliders;
  Refs<Collider> stirredColliders;
  /// Where something solid has gone from, on which others may have been sleeping.
  std::vector<Bounds> vacated;

 private:
  void Step();
  void WakeUnsupported();
  void Show(float fraction);

  /// Dynamic and gliding bodies; once in order, each comes after its ancestors.
  std::vector<BodyProxy*> movingBodies;
  bool movingInOrder = true;
  ContactTracker contacts;
  MouseHover mouse;
};

}  // namespace vandrel::physics
