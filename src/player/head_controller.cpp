/*
 * Switches the deer between walking on its own body and lying limp as the puppet, and moves
 * whichever is about to take over to where the other one is. ActivateRagDoll places the puppet,
 * then turns off the walking parts through SetDeerMode and SetStanding; DisactivateRagDoll does
 * the reverse and ends in GetUpFinished. The throwing of the head uses the same `stuck` flag and
 * the head's rest pose, which OnWake must record before the head first moves.
 */
#include "player/head_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "packages/animal/animal_controller.h"
#include "packages/animal/animal_input.h"
#include "packages/animal/animal_sounds.h"
#include "packages/ik/head_tracking.h"
#include "packages/puppet/puppet.h"
#include "packages/tween/tweens.h"
#include "player/body/gravity_controller.h"
#include "player/ray_controller.h"
#include "player/vandrel_manager.h"

namespace vandrel {

void HeadController::OnWake() {
  headParent = headTransform->Parent();
  headPosi_original = headTransform->LocalPosition();
  headRota_original = headTransform->LocalRotation();
  rig = object.Get<RigidBody>();
  animator = object.Get<Animator>();
  animal = object.Get<AnimalController>();
  input = object.Get<AnimalInput>();
  footsteps = object.Get<Footsteps>();
  RayCTRL = object.Get<RayController>();
  puppet = VandrelManager::Instance()->VandrelPuppet;
  puppetPelvisTransform = PevilsRig().object;
}

RigidBody& HeadController::PevilsRig() const { return *VandrelManager::Instance()->VandrelPuppetPelvisRigidbody; }

// Outside the states that CanHeadLong accepts the rig is kinematic, so physics does not move the
// body there.
void HeadController::UpdateMe() {
  springUpdate();
  rig->SetKinematic(!CanHeadLong());
  footsteps->active = VandrelManager::StateEquals(VSTATE::Normal);
}

// Can be called on a body that is already limp, as a throw made while lying down does.
// `wasStanding` is then false, so the puppet is neither pulled back to the body nor thrown a
// second time. State and velocity are read first because the calls below change them.
void HeadController::ActivateRagDoll(bool isDead) {
  const bool wasStanding = puppet->State() == PuppetState::Alive;
  const Vec3 momentum = rig->Velocity();
  if (wasStanding) ModifyPuppetPelvisPosition();
  puppet->mappingWeight = 1;
  puppet->SetState(PuppetState::Dead);
  if (wasStanding) puppet->Throw(momentum);
  animal->Jump();
  DisactivateVandrelMode();
  if (!isDead) VandrelManager::Instance()->CurrentSTATE.SetValueIfNotEqual(VSTATE::Ragdoll);

  // A stuck head must stay on its marker while the body goes limp. Otherwise only its local
  // position is reset here, as AntlersStuck may just have turned it towards a surface.
  if (!stuck) {
    headTransform->SetParent(headParent);
    headTransform->SetLocalPosition(headPosi_original);
  }
  turn.Kill();
  SetStanding(false);
  if (const auto touch = TouchButtonManager::Instance()) touch->ButtonSetActiove_Ragdoll(true);
}

void HeadController::DisactivateRagDoll() {
  puppet->mappingWeight = DataAssetManager::Constant().NormalMappingWeight;
  VandrelManager::Instance()->CurrentSTATE.SetValueIfNotEqual(VSTATE::Normal);
  // Must come before GetUpFinished, whose LookForward works out the turn from the body's new
  // position.
  ModifyCharacterPosition();
  puppet->SetState(PuppetState::Alive);
  if (const auto touch = TouchButtonManager::Instance()) touch->ButtonSetActiove_Ragdoll(false);
  GetUpFinished();
}

void HeadController::GetUpFinished() {
  // Has to precede SetStanding: letting go of a stuck head turns the rig's gravity on, and
  // SetStanding turns it off again.
  AntlersLeave();
  ActivateVandrelMode();
  SetStanding(true);
  LookForward();
}

void HeadController::SetStanding(bool standing) {
  // Standing, the body has its own gravity; limp, it only marks the puppet's place and must not bump into things.
  rig->SetUseGravity(false);
  object.Get<GravityController>()->SetEnabled(standing);
  object.Get<HeadTracking>()->SetEnabled(standing);
  for (const Ref<Collider>& collider : object.GetAll<Collider>()) collider->SetEnabled(standing);
}

void HeadController::SetDeerMode(bool on) {
  animalEnabled = on;
  animal->SetEnabled(on);
  input->SetEnabled(on);
  animator->SetEnabled(on);
}

void HeadController::DisactivateVandrelMode() {
  SetDeerMode(false);
  Axes frozen = rig->FrozenPosition();
  frozen.y = false;
  rig->FreezePosition(frozen);
}

void HeadController::ModifyPuppetPelvisPosition() {
  puppetPelvisTransform->SetPositionAndRotation(pelvisTransform->Position(), pelvisTransform->Rotation());
}

void HeadController::ModifyPuppetPelvisPosition_WithPuppetCheck() {
  if (puppet->State() == PuppetState::Alive) ModifyPuppetPelvisPosition();
}

void HeadController::ModifyCharacterPosition() {
  object.SetPositionAndRotation(puppetPelvisTransform->Position(), {});
  // Without this the body would carry its old velocity into the new place.
  rig->SetVelocity(kZero);
}

void HeadController::LookForward() {
  const Vec3 angles = object.EulerAngles();
  const float yaw = Yaw(object.Position() - VandrelManager::Instance()->VandrelCamera->object.Position());
  // Two turns running at once would fight over the rotation.
  turn.Kill();
  turn = Tweens::Rotate(object, Vec3(angles.x, yaw, angles.z), 0.4f);
}

void HeadController::TimeScaleChange(bool isZero) {
  Log("TimeScaleChange ; {}", isZero ? "True" : "False");
  if (VandrelManager::StateEquals(VSTATE::Ragdoll)) AntlersLeave();
  if (!VandrelManager::StateIsNormalOrHuman()) return;

  VandrelManager::InPauseCollider(isZero);
  object.SetEulerAngles({0, object.EulerAngles().y, 0});
  // Recorded only while time still runs. A second pause call finds the controller already
  // disabled, and would otherwise store false and leave the deer unable to walk after resuming.
  if (isZero && Time::Scale() != 0) animalEnabled = animal->Enabled();
  animal->SetEnabled(!isZero && animalEnabled);
  rig->SetKinematic(isZero);
  animator->SetTrigger("Paused");
}

}  // namespace vandrel
