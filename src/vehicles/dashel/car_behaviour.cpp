/*
 * Turns what a vehicle controller is doing into motion, particles and sound. CarBehaviour looks up
 * its CarController and the SoundManager in OnStart, then reads steering, gas and normalized speed
 * afresh in each UpdateMe. Its particle steps run only on the ground, so in the air they keep
 * their last settings. AirCarBehaviour works on the physics step instead and scales its effects by
 * Fullness. Neither class writes anything back to its controller.
 */
#include "vehicles/dashel/car_behaviour.h"

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "framework/layers.h"

namespace vandrel::inline Brinmark::Dashel {

namespace {

constexpr float kTrailDrop = 0.15f;
/// How much deeper a trail goes to be out of sight.
constexpr float kTrailBurial = 3;

Object& AddTrail(Object& smoke) {
  return Template::At("Particles/Skidmarks").Instantiate({smoke.Position(), smoke.Rotation(), smoke});
}

}  // namespace

void CarBehaviour::OnStart() {
  _carController = object.Get<CarController>();
  _soundManager = Find<SoundManager>();
  // Kept before SmokeControl starts to overwrite the angle; the left side's value then serves both
  // sides.
  _smokeAngle = SmokeLeft->shape.angle;
  SmokeLeft->emissionEnabled = SmokeRight->emissionEnabled = true;
  RocksLeft->emissionEnabled = RocksRight->emissionEnabled = false;
  _skidmarksLeft = AddTrail(SmokeLeft->object);
  _skidmarksRight = AddTrail(SmokeRight->object);

  // Without a clip or a SoundManager the reference stays null, and ManageSounds and OnDestroy then
  // do nothing.
  if (EngineSound && _soundManager) _engineSound = _soundManager->PlayLoop(EngineSound, object.Position());
  if (!_engineSound) return;
  _engineSoundPitch = _engineSound->pitch;
  _engineSound->volume = 0;
}

void CarBehaviour::UpdateMe() {
  if (!_carController) return;
  CarBodyRoll();
  TurnWheels();
  ManageSounds();
  if (!_carController->IsGrounded) return;
  SmokeControl();
  SkidMarks();
  EmitRocks();
}

// Scales from the pitch stored at the start, because multiplying the current one would compound on
// each update. At normalized speed 0.5 and steering 0.4, the volume is 0.5 + 0.1 - 0.2 = 0.4 and
// the pitch is 1.5 + 0.8 = 2.3 times the stored one.
void CarBehaviour::ManageSounds() {
  if (!_engineSound) return;
  const float speed = _carController->NormalizedSpeed(), steering = std::abs(Steering());
  _engineSound->volume = speed + 0.1f - steering * 0.5f;
  _engineSound->pitch = _engineSoundPitch * (speed * 3 + steering * 2);
}

void CarBehaviour::CarBodyRoll() {
  CarBody->SetLocalEulerAngles({0, 0, Steering() * MaximumCarBodyRollAngle * _carController->NormalizedSpeed()});
}

void CarBehaviour::TurnWheels() {
  for (const auto& wheel : {FrontLeftWheel, FrontRightWheel}) {
    wheel->SetLocalEulerAngles({0, Steering() * MaximumWheelSteeringAngle, 0});
  }
}

void CarBehaviour::SmokeControl() {
  for (const auto& smoke : {SmokeLeft, SmokeRight}) {
    smoke->shape.angle = _carController->NormalizedSpeed() * _smokeAngle;
    smoke->sizeMultiplier = std::abs(_carController->CurrentGasPedalAmount()) * SmokesMultiplier;
  }
}

// Trails are hidden by sinking them, not by switching them off: steering of 0.8 or less gives a
// drop of 3.15, anything above it 0.15. The drop is measured from the smoke parent each time, so
// it does not add up.
void CarBehaviour::SkidMarks() {
  const float drop = kTrailDrop + (std::abs(Steering()) > StartsLeavingSkidmarksAt ? 0 : kTrailBurial);
  for (const auto& trail : {_skidmarksLeft, _skidmarksRight})
    trail->SetPosition(trail->Parent()->Position() + kDown * drop);
}

void CarBehaviour::EmitRocks() {
  RocksLeft->emissionEnabled = RocksRight->emissionEnabled =
      (!EmitRocksOnlyOffRoad || _carController->IsOffRoad()) && std::abs(Steering()) > StartsEmittingRocksAt;
}

void CarBehaviour::OnCollisionEnter(const Collision& collision) {
  if (!CrashSound || !_soundManager || collision.other.object.Layer() == Layer::Ground) return;
  if (Length(collision.relativeVelocity) >= MinimalCrashSpeed) _soundManager->PlaySound(CrashSound, object.Position());
}

// The loop was started through the SoundManager, so the car has to end it here or it could outlast
// the car.
void CarBehaviour::OnDestroy() {
  if (_engineSound) _engineSound->object.Destroy();
}

void AirCarBehaviour::OnPhysicsStep() {
  VehicleRoll();
  WindUpdate();
  ReactorUpdate();
}

void AirCarBehaviour::VehicleRoll() {
  Vec3 angles = Mesh->LocalEulerAngles();
  const float target = -Clamp(_controller->CurrentSteeringAmount, -1, 1) * MaximumBodyRollAngle;
  // DeltaAngle makes the stored angle signed, so the roll takes the short way: 350 is read as -10,
  // and a share of 0.1 towards -30 gives -12.
  angles.z = Lerp(DeltaAngle(0, angles.z), target, Time::kStep * BodyRollSpeed);
  Mesh->SetLocalEulerAngles(angles);
}

void AirCarBehaviour::WindUpdate() {
  WindLeft->rate = WindRight->rate =
      _controller->Speed() >= ParticlesActivationMinimumSpeed ? WindEmissionsFullRate * Fullness() : 0;
}

void AirCarBehaviour::ReactorUpdate() {
  for (const auto& flame : {ReactorLeft, ReactorRight, Reactor2Left, Reactor2Right}) {
    flame->SetLocalScale(Vec3(ReactorFullScale * Fullness()));
  }
  // Strictly above the minimum, whereas the wind already blows at exactly that speed.
  const bool fast = _controller->Speed() > ParticlesActivationMinimumSpeed;
  RearParticlesLeft->emissionEnabled = RearParticlesRight->emissionEnabled = fast;
  Tail->size = fast ? Lerp(TailMinSize, TailMaxSize, Fullness()) : 0;
  Tail->startColor = {{0, _controller->IsOnSpeedBoost ? TailBoostColor : TailNormalColor}};
}

}  // namespace vandrel::inline Brinmark::Dashel
