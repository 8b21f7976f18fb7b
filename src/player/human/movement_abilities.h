#pragma once

// Getting about on the ground and through the air.

#include "player/human/third_person_ability.h"

namespace vandrel {

/// Turns toward the stick. The speed comes from the clips.
class Locomotion : public ThirdPersonAbility {
 public:
  Locomotion();

  /// Degrees a second for each radian that is left to turn.
  float m_StationaryTurnSpeed = 180;
  float m_MovingTurnSpeed = 360;

  bool TryEnterAbility() override { return m_Engine->isGrounded; }
  bool TryExitAbility() override { return !m_Engine->isGrounded; }
  void FixedUpdateAbility() override;
  void OnExitAbility() override;
  void RotateToDirection();

 private:
  float m_TurnAmount = 0;
  float m_ForwardAmount = 0;
};

class FallAbility : public ThirdPersonAbility {
 public:
  FallAbility();

  float m_VerticalSpeedToHardLand = -13;
  std::string m_HardLandState = "Air.Hard Landing";

  bool TryEnterAbility() override { return !m_Engine->isGrounded && Body().Velocity().y < 0; }
  bool TryExitAbility() override;
  void OnExitAbility() override;

 private:
  bool isHardLand = false;
};

class JumpAbility : public ThirdPersonAbility {
 public:
  JumpAbility();

  /// Upward and forward speed at take-off.
  float jumpPower = 6;
  float speedOnJump = 7;
  /// How strongly the stick steers in the air.
  float force = 50000;
  ForceMode forceMode = ForceMode::Force;

  void UpdateMe() override;
  void UpdateAbility() override;
  bool TryEnterAbility() override;
  bool TryExitAbility() override { return m_Engine->isGrounded && !m_UseRootMotion; }
  void OnEnterAbility() override;
  void OnExitAbility() override;

 private:
  bool jumpRequested = false;
};

/// At half height.
class RollAbility : public ThirdPersonAbility {
 public:
  RollAbility();

  float speedOnRolling = 8;
  std::string m_InputName = "Fire3";

  bool TryEnterAbility() override { return Controls().GetButtonDown(m_InputName) && m_Engine->isGrounded; }
  bool TryExitAbility() override { return !m_Engine->isGrounded; }
  void OnEnterAbility() override;
  void FixedUpdateAbility() override { DriveForward(speedOnRolling); }
  void OnExitAbility() override;
};

}  // namespace vandrel
