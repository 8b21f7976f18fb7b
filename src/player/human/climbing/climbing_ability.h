#pragma once

#include "player/human/climbing/abstract_climbing.h"

namespace vandrel {

class ClimbIK;

/// Catches a ledge from the air and holds on to it, with the feet on the wall or dangling. The clips move the body
/// along it; each physics step finds the ledge anew and puts the body back on it.
class ClimbingAbility : public ThirdPersonAbstractClimbing {
 public:
  enum class ClimbType { Braced = 0, Hang = 1 };

  ClimbingAbility();

  std::string m_DropInput = "Fire3";
  std::string m_JumpInput = "Jump";
  Vec3 m_HopUpMotionMultiplier{1, 1.75f, 1};
  Vec3 m_SideJumpMultiplier{2, 2, 2};
  Vec3 m_BackJumpMultiplier{2, 3, 2};

  std::string m_BraceFromTopStateName = "Climb.Brace From Top";
  std::string m_BeginHangStateName = "Climb.Begin Hang";
  std::string m_BracedHangStateName = "Climb.Braced";
  std::string m_HangStateName = "Climb.Hanging";
  std::string m_DropBracedStateName = "Climb.Drop from braced";
  std::string m_DropHangStateName = "Climb.Drop from Hang";
  std::string m_BracedClimbUpStateName = "Climb.Brace Climb Up";
  std::string m_HangClimbUpStateName = "Climb.Hang Climb Up";
  std::string m_HopUpStateName = "Climb.Hop Up";
  std::string m_JumpBackStateName = "Climb.Brace Jump Back";
  std::string m_BracedLookStateName = "Climb.LookToJump";
  std::string m_HangToBracedStateName = "Climb.Hang to Braced";
  std::string m_BracedToHangStateName = "Climb.Braced to Hang";
  std::string m_BracedTurnLeftStateName = "Climb.Braced Turn Left";
  std::string m_BracedTurnRightStateName = "Climb.Braced Turn Right";
  std::string m_HangTurnLeftStateName = "Climb.Hang Turn Left";
  std::string m_HangTurnRightStateName = "Climb.Hang Turn Right";

  // The capsule that feels for the ledge beside the body.
  float m_SideCapsuleRadius = 0.1f;
  float m_SideCapsuleHeight = 0.75f;
  float m_SideMaxDistanceToCast = 1;
  float m_SideDistanceFromCharacter = 0.7f;
  /// How far short of a ledge's end the body stops.
  float m_CharacterOffsetOnSide = 0.5f;
  /// How long it goes on by itself around an outer corner; twice as long unless braced.
  float m_TimeToTurnLedge = 2.2f;

  bool TryEnterAbility() override;
  /// Only when the ledge has been wrecked.
  bool TryExitAbility() override { return !topHit.collider || !topHit.collider->IsActiveAndEnabled(); }
  void OnEnterAbility() override;
  void FixedUpdateAbility() override;
  void OnExitAbility() override;
  std::string GetEnterState() const override { return startState; }

 private:
  void OnWake() override;
  void WallOnFeet();
  const std::string& CatchingState() const;
  void HoldOn();
  void MoveWithLedge();
  void InputControl();
  void Leave(const std::string& state, Vec3 multiplier = kOne);
  bool IsLeaving() const { return m_FinishOnAnimationEnd; }
  bool IsPlaying(const std::string& state) const { return m_CurrentStatePlaying == state; }
  const std::string& IdleState(bool braced) const { return braced ? m_BracedHangStateName : m_HangStateName; }
  void SetOnHang(bool hanging);
  Routine ChangeClimbType(ClimbType m_ClimbType);

  // Sideways, in climbing_ability_sides.cpp.
  void Shimmy();
  /// At the ledge's end it may start around the corner, if `canTurn`, or slide the body to where it stops.
  bool CanClimbSide(float hordirection, bool canTurn);
  bool IsOuterCorner(Vec3 lower, Vec3 upper, Vec3 inward) const;
  void CheckToTurn();
  Routine TurnCharacterOnLedge(float direction, float timeToFinish);
  Routine FixCharacterPosition(Vec3 target);
  Routine InternalTurn(float angleDelta, std::string state);

  /// How long it waits for a clip before it goes on without.
  static constexpr float kLongestWait = 2;

  Ref<ClimbIK> m_ClimbIK;
  std::string startState;
  /// Braced.
  bool bWallOnFoot = false;
  /// It is going round an outer corner.
  bool m_SideAdjustment = false;
  /// A jump press hurries the shimmy for a moment.
  float m_MoveMultiplier = 1;
  float m_MultiplierLastTime = 0;
  Ref<Object> m_LastLedgeTransform;
  Vec3 m_LedgeLastPosition;
  float m_LastTime = 0;
};

}  // namespace vandrel
