#pragma once

#include "player/human/animator_manager.h"
#include "player/human/kestova.h"
#include "player/human/tp_player_input.h"

namespace vandrel {

/// One thing that the human form can be doing. The `Kestova` on its object steps it, and keeps one in charge.
class ThirdPersonAbility : public Component {
 public:
  bool Active = false;
  std::string m_EnterState;
  float m_TransitionDuration = 0.1f;
  Vec3 m_RootMotionMultiplier = kOne;
  bool m_FinishOnAnimationEnd = false;
  /// Those that it may take over from.
  Refs<ThirdPersonAbility> IgnoreAbilities;
  bool m_UseRootMotion = true;
  bool m_UseRotationRootMotion = false;
  bool m_UseVerticalRootMotion = false;
  Event<> OnEnterAbilityEvent;
  Event<> OnExitAbilityEvent;

  bool UseRootMotion() const { return m_UseRootMotion; }
  bool UseRotationRootMotion() const { return m_UseRotationRootMotion; }
  bool UseVerticalRootMotion() const { return m_UseVerticalRootMotion; }
  Vec3 RootMotionMultiplier() const { return m_RootMotionMultiplier; }

  /// Each frame and each physics step, while it is in charge.
  virtual void UpdateAbility() {}
  virtual void FixedUpdateAbility() {}
  /// Each frame, in charge or not.
  virtual void UpdateMe() {}
  /// Asks to enter, or to leave.
  virtual void FixedUpdateMe();
  virtual bool TryEnterAbility() { return false; }
  virtual bool TryExitAbility() { return false; }
  virtual void OnEnterAbility();
  /// Also ends its routines.
  virtual void OnExitAbility();
  virtual std::string GetEnterState() const { return m_EnterState; }

  /// Fades into `state`, unless that is the one it last started.
  void SetState(const std::string& state, float transitionDuration);
  void SetState(const std::string& state) { SetState(state, m_TransitionDuration); }
  static Quat GetRotationFromDirection(Vec3 direction, float yawOffset = 0) {
    return AngleAxis(Yaw(direction) + yawOffset, kUp);
  }
  /// Whether nothing too steep to walk on lies that way; the faster it goes, the further it looks.
  bool FreeOnMove(Vec3 direction) const;
  /// Straight ahead, and lenient about slopes.
  bool FreeOnMove() const;

 protected:
  void OnWake() override;
  RigidBody& Body() const { return m_Engine->Body(); }
  CapsuleCollider& Capsule() const { return m_Engine->Capsule(); }
  tpPlayerInput& Controls() const { return m_Engine->InputController(); }
  /// Answers whether the stick is pushed at all.
  bool FaceStick();
  /// Sets its level speed, if the way ahead is free.
  void DriveForward(float speed);
  /// Every layer but those of the player's own parts and of things that cannot be felt.
  static LayerMask Surroundings();
  /// Moves the body evenly to `target` and, if given one, turns it a part of the way toward `facing`.
  Routine GlideTo(Vec3 target, float seconds, std::optional<Quat> facing = {});
  /// Gives back the weight and the collider that a climb took away, and frees the busy flag.
  void EndClimb();

  Ref<Kestova> m_Engine;
  Ref<AnimatorManager> m_AnimatorManager;
  /// Empty while it is not in charge.
  std::string m_CurrentStatePlaying;

 private:
  bool IsFreeOf(Vec3 direction, const std::function<bool(Vec3 normal)>& blocks) const;
};

}  // namespace vandrel
