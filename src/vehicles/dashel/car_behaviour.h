/*
 * Declares two independent components that dress up a vehicle on the same object: one for cars,
 * driven by UpdateMe, and one for air cars, driven by the physics step. Both keep a reference to
 * their controller from OnStart on and only read from it. The public fields are the tuning values
 * and scene objects; the private ones hold what was found or created at the start.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "framework/update_from_ex.h"
#include "vehicles/dashel/simple_controllers.h"
#include "vehicles/dashel/sound_manager.h"

namespace vandrel::inline Brinmark::Dashel {

/// The look and sound of the `CarController` on its object.
class CarBehaviour : public UpdateFromEx {
 public:
  float MaximumWheelSteeringAngle = 30;
  // Reached only at full steering and full normalized speed; half of each gives 3 degrees.
  float MaximumCarBodyRollAngle = 12;
  // Amounts of steering.
  float StartsLeavingSkidmarksAt = 0.8f;
  float StartsEmittingRocksAt = 0.6f;
  bool EmitRocksOnlyOffRoad = false;
  // The smoke size at full gas, forwards or in reverse, as the sign of the gas is dropped.
  float SmokesMultiplier = 2;
  /// The skid trails hang below these.
  Ref<ParticleSystem> SmokeLeft, SmokeRight;
  Ref<ParticleSystem> RocksLeft, RocksRight;
  Ref<Object> FrontRightWheel, FrontLeftWheel, BackRightWheel, BackLeftWheel;
  Ref<Object> CarBody;
  AudioClipPtr EngineSound, CrashSound;
  // Compared with the relative speed of the two bodies, so being hit while standing still counts
  // too.
  int MinimalCrashSpeed = 2;

  void UpdateMe() override;

 private:
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnDestroy() override;
  void ManageSounds();
  void CarBodyRoll();
  void SmokeControl();
  void TurnWheels();
  void SkidMarks();
  void EmitRocks();
  float Steering() const { return _carController->CurrentSteeringAmount; }

  float _smokeAngle = 0;
  // Children of the two smokes; SkidMarks finds its reference height through their parent.
  Ref<Object> _skidmarksLeft, _skidmarksRight;
  Ref<SoundManager> _soundManager;
  Ref<AudioSource> _engineSound;
  float _engineSoundPitch = 1;
  Ref<CarController> _carController;
};

/// The look of the `AirCarController` on its object.
class AirCarBehaviour : public Component {
 public:
  /// What rolls.
  Ref<Object> Mesh;
  float MaximumBodyRollAngle = 30;
  float BodyRollSpeed = 1;
  float WindEmissionsFullRate = 200;
  float ReactorFullScale = 0.2f;
  float TailMinSize = 0.01f, TailMaxSize = 0.3f;
  Color TailNormalColor = kWhite;
  Color TailBoostColor{0, 0, 1, 1};
  // Wind starts with its rate already scaled: at speed 5 of 10 it is 100, not 0.
  float ParticlesActivationMinimumSpeed = 5;
  /// The speed at which the effects are at their fullest.
  float SpeedFactor = 10;
  Ref<ParticleSystem> WindLeft, WindRight, RearParticlesLeft, RearParticlesRight, Tail;
  Ref<Object> ReactorLeft, ReactorRight, Reactor2Left, Reactor2Right;

 private:
  void OnStart() override { _controller = object.Get<AirCarController>(); }
  void OnPhysicsStep() override;
  void VehicleRoll();
  void WindUpdate();
  void ReactorUpdate();
  float Fullness() const { return InverseLerp(0, SpeedFactor, _controller->Speed()); }

  Ref<AirCarController> _controller;
};

}  // namespace vandrel::inline Brinmark::Dashel
