/*
 * Answers triggers, the stick, a key and the animator for the player's body. Each handler acts by
 * itself; what they share is the player, reached through `VandrelManager`.
 */
#include "player/body/body_parts.h"

#include "engine/render/camera.h"
#include "framework/ui/input_utility.h"
#include "packages/puppet/puppet.h"
#include "player/head_controller.h"
#include "player/v_hitbox.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"

namespace vandrel {

void AttackForce::OnTriggerEnter(Collider& other) {
  const auto body = other.object.Get<RigidBody>();
  if (!body) return;
  // The height is left out here so that `_forceHeight` alone sets the lift: 1 throws at 45
  // degrees.
  const Vec3 away = Normalized(Flat(other.object.Position() - object.Position()));
  body->AddForce((away + kUp * _forceHeight) * _forcePower, ForceMode::Impulse);
  body->AddTorque(kRight * _torquePower);
}

void VAddForce::UpdateMe() {
  const Vec2 stick = InputUtility::LeftStick();
  if (IsZero(stick) || (isDeersRagdoll && !VandrelManager::StateEquals(VSTATE::Ragdoll))) return;
  // Stick up becomes the camera's forward, including its pitch.
  const Vec3 push = Camera::Main()->object.TransformDirection({stick.x, 0, stick.y}) * force * Time::Delta();
  if (enabledForce) rig->AddForce(push, forceMode);
  if (enabledTorque) rig->AddTorque(-push, forceMode);
}

void VHead::OnWake() { VandrelManager::Instance()->VandrelPuppet->SetMode(PuppetMode::Kinematic); }

void DeadCollider::OnTriggerEnter(Collider& other) {
  if (!other.object.Get<VHitbox>()) return;
  Log("DeadColliderに触れた。");
  VandrelManager& player = *VandrelManager::Instance();
  EraManager::CurrentEra() == EraType::Space ? player.VStatusScript->KillDeer() : player.SetPosition_Air();
}

void AnimStateBehavior::OnStateExit(Animator&) const {
  // Listeners run first, before getting up is finished.
  ExitEvents();
  VandrelManager::Instance()->HeadControllerScript->GetUpFinished();
}

void VRespawn::UpdateMe() {
  if (!Input::KeyState(Key::RightShift).WasPressed()) return;
  RigidBody& body = *object.Get<RigidBody>();
  // Both speeds are cleared, or the body would carry its fall on from the starting place.
  body.SetVelocity(kZero);
  body.SetAngularVelocity(kZero);
  object.SetPosition(initialPosition);
}

}  // namespace vandrel
