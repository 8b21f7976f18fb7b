#pragma once

#include "engine/physics/rigid_body.h"
#include "vehicles/dashel/actor_input.h"

namespace vandrel::inline Brinmark::Dashel {

class RaceManager;

/// What every vehicle of the kit has: steering and gas, the zones of a track, and its place in a race.
class BaseController : public Component, public IActorInput {
 public:
  /// A trigger is one of these zones when it is tagged with the name.
  enum class Zones { SpeedBoost = 0, JumpBoost = 1, LoopZone = 2 };

  /// The id of a vehicle that takes no input from the `InputManager`.
  static constexpr int kNoController = -1;
  static constexpr char kCheckpointTag[] = "Checkpoint";
  static constexpr char kOffRoadTag[] = "OffRoad";

  /// The impulse of each step spent in a boost zone.
  float BoostForce = 1;
  float RigidBodyDragInLoop = 1;
  float SteeringSpeed = 100;
  /// Full gas while playing, unless a `VehicleAI` is driving.
  bool AutoForward = false;
  /// What it feels the ground on.
  LayerMask GroundMask = LayerMask::All();

  /// Laps completed.
  int CurrentLap = 0;
  /// Left is negative.
  float CurrentSteeringAmount = 0;
  bool IsPlaying = false;
  bool IsGrounded = false;
  bool IsOnSpeedBoost = false;

  float CurrentGasPedalAmount() const;
  void SetCurrentGasPedalAmount(float value) { _currentGasPedalAmount = value; }
  float Speed() const { return Length(_rigidbody->Velocity()); }
  /// Checkpoints crossed in order.
  int Score() const { return static_cast<int>(_checkpoints.size()) * CurrentLap + _currentWaypoint; }
  float DistanceToNextWaypoint() const;
  bool HasFinished() const;

  /// Both release the steering and the gas.
  void EnableControls(int controllerId);
  void DisableControls(int controllerId);
  virtual void Respawn() {}

  void MainActionPressed() override { _currentGasPedalAmount = 1; }
  void MainActionDown() override { _currentGasPedalAmount = 1; }
  void MainActionReleased() override { _currentGasPedalAmount = 0; }
  void AltActionPressed() override { _currentGasPedalAmount = -1; }
  void AltActionDown() override { _currentGasPedalAmount = -1; }
  void AltActionReleased() override { _currentGasPedalAmount = 0; }
  void RespawnActionPressed() override { Respawn(); }
  void RespawnActionDown() override {}
  void RespawnActionReleased() override {}
  void LeftPressed() override { CurrentSteeringAmount = -1; }
  void LeftReleased() override { CurrentSteeringAmount = 0; }
  void RightPressed() override { CurrentSteeringAmount = 1; }
  void RightReleased() override { CurrentSteeringAmount = 0; }
  void UpPressed() override { _currentGasPedalAmount = 1; }
  void UpReleased() override { _currentGasPedalAmount = 0; }
  void DownPressed() override { _currentGasPedalAmount = -1; }
  void DownReleased() override { _currentGasPedalAmount = 0; }
  void MobileJoystickPosition(Vec2 value) override { CurrentSteeringAmount = value.x; }
  void HorizontalPosition(float value) override { CurrentSteeringAmount = value; }
  void VerticalPosition(float value) override { _currentGasPedalAmount = value; }

 protected:
  void OnWake() override;
  void OnStart() override;
  /// Null before the first.
  Ref<Object> LastCheckpoint() const;

  Ref<RigidBody> _rigidbody;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void SetPlaying(bool playing);

  Ref<RaceManager> _raceManager;
  Refs<Object> _checkpoints;
  /// The next checkpoint; no other counts.
  int _currentWaypoint = 0;
  float _defaultDrag = 0;
  float _currentGasPedalAmount = 0;
};

}  // namespace vandrel::inline Brinmark::Dashel
