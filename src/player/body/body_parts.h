#pragma once

// The small components around the player's body.

#include <array>

#include "engine/animation/state_hook.h"
#include "engine/input/key.h"
#include "engine/physics/rigid_body.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Shoves the loose bodies that enter its trigger.
class AttackForce : public UpdateFromEx {
 public:
  float _forceHeight = 0;
  float _forcePower = 0;
  float _torquePower = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Lets the stick push the body on its object, as the camera sees it.
class VAddForce : public UpdateFromEx {
 public:
  VAddForce() : UpdateFromEx(UpdateOrder::Order2) {}

  float force = 1000;
  ForceMode forceMode = ForceMode::Impulse;
  /// Only while the deer is limp.
  bool isDeersRagdoll = true;
  bool enabledForce = true;
  bool enabledTorque = true;

  void UpdateMe() override;

 private:
  void OnWake() override { rig = object.Get<RigidBody>(); }
  Ref<RigidBody> rig;
};

/// Keeps the player's puppet from costing any simulation while the deer stands.
class VHead : public UpdateFromEx {
 public:
  VHead() : UpdateFromEx(UpdateOrder::Order2) {}

 private:
  void OnWake() override;
};

/// The trigger under the world. In space it kills; elsewhere it drops the player back in from the sky.
class DeadCollider : public Component {
  void OnTriggerEnter(Collider& other) override;
};

/// Raises events from a state of the deer's animator, and finishes getting up when that state is left.
class AnimStateBehavior : public StateHook {
 public:
  Event<> EnterEvents;
  Event<> UpdateEvents;
  Event<> ExitEvents;

 private:
  void OnStateEnter(Animator&) const override { EnterEvents(); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&) const override { UpdateEvents(); }
  void OnStateExit(Animator&) const override;
};

/// Marks a state as one that steps forward.
class StateGoForward : public StateHook {
 public:
  float forward = 1;
  float duration = 0.1f;
};

/// For development: Right Shift puts the body on its object back where it started.
class VRespawn : public UpdateFromEx {
 public:
  void UpdateMe() override;

 private:
  void OnStart() override { initialPosition = object.Position(); }
  Vec3 initialPosition;
};

/// For development: marks the object that holds spare weapons, and keeps a cheat code that nothing reads.
class DebugObject : public UpdateFromEx {
 public:
  Ref<Object> Weapons;
  int32_t cmdSeq = 0;
  std::array<Key, 4> keyCodes{};
  std::array<Key, 8> commandSequence{};
  int32_t kcnt = 0;
};

/// Does nothing.
class VModeChange : public UpdateFromEx {};

}  // namespace vandrel
