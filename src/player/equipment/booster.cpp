/*
 * Turns input into forces on a body, and brackets them with effects and sounds. UpdateMe starts
 * the loop when "Human" is pressed, stops it on release, and pushes only while it is held. Both
 * sideways bursts pass through one cool time, whereas thrust and lift act in every frame.
 */
#include "player/equipment/booster.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/stick_input_manager.h"

namespace vandrel {
namespace {

constexpr float kStickPush = 0.5f;

}  // namespace

void Booster::BoostStart() {
  for (const Ref<ParticleSystem>& system : particles) system->Play();
}

void Booster::BoostFinish() {
  for (const Ref<ParticleSystem>& system : particles) system->Stop();
}

// Counting from the start makes the first burst wait out the cool time too.
void BoosterController::OnStart() {
  lastBoostTime = Time::Now();
  BoostStop();
}

void BoosterController::BoostStart() {
  for (const Ref<Booster>& booster : Boosters) booster->BoostStart();
  if (sfx_in_boost) sfx_in_boost->Play();
}

void BoosterController::BoostStop() {
  for (const Ref<Booster>& booster : Boosters) booster->BoostFinish();
  if (sfx_in_boost) sfx_in_boost->Stop();
  if (sfx_end_boost) sfx_end_boost->Play();
  // Sideways speed ends with the boost, but the vertical part is kept so that a rise or fall
  // carries on.
  if (rigidbody) rigidbody->SetVelocity({0, rigidbody->Velocity().y, 0});
}

// Asking uses up the turn, so call it only when a burst will follow. With the default 0.5, a burst
// at 10.0 s refuses one at 10.3 s and allows one at 10.5 s.
bool BoosterController::CanBoost() {
  if (Time::Now() - lastBoostTime < boostCoolTime) return false;
  lastBoostTime = Time::Now();
  return true;
}

void BoosterController::Burst(Vec3 direction) {
  if (!CanBoost()) return;
  if (sfx_exp_boost) sfx_exp_boost->Play();
  if (boostExpObj) {
    // With no source to copy from, the object itself is switched on.
    Object& burst = boostExpObj->Source()
                        ? boostExpObj->Source().Instantiate({boostExpObj->Position(), boostExpObj->Rotation()})
                        : *boostExpObj;
    burst.SetActive(true);
  }
  if (rigidbody) rigidbody->AddForce(direction * boosterForce);
}

void BoosterController::UpdateMe() {
  if (TimeScaleManager::TimeScale() < 1) return;
  if (InputUtility::GetButtonDown("Human")) BoostStart();
  if (InputUtility::GetButtonUp("Human")) BoostStop();
  if (!InputUtility::GetButton("Human")) return;

  const Object& view = Camera::Main()->object;
  const InputDevice& device = InputUtility::ActiveDevice();
  if (InputUtility::GetKeyDown(Key::A) ||
      AxisControlExt::IsDown(device.Control(ControlType::LeftStickLeft), kStickPush)) {
    Burst(-view.Right());
  }
  if (InputUtility::GetKeyDown(Key::D) ||
      AxisControlExt::IsDown(device.Control(ControlType::LeftStickRight), kStickPush)) {
    Burst(view.Right());
  }
  if (!rigidbody) return;
  const float dt = Time::Delta();
  const Vec2 stick = InputUtility::LeftStick();
  // Thrust is scaled by frame time, unlike a burst, which goes in whole: a force of 100 over 0.02
  // s adds 2. A stick at exactly 0.5 gives none.
  if (stick.y > kStickPush) rigidbody->AddForce(view.Forward() * boosterForce_front * dt);
  if (stick.y < -kStickPush) rigidbody->AddForce(-view.Forward() * boosterForce_front * dt);
  if (InputUtility::GetButton("Jump")) rigidbody->AddForce(view.Up() * boosterForce_jump * dt);
}

void View::UpdateMe() {
  if (Target) object.LookAt(Target->Position(), kUp);
}

}  // namespace vandrel
