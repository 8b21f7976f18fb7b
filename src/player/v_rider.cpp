/*
 * Passes the rider's buttons to whatever is being ridden. Mount and Dragon return null unless
 * their kind is ridden, which is how presses meant for another mount fall away. A dragon's up,
 * down and attack inputs stay on from press to release, so both ends have to be delivered.
 * Vehicles are handled apart, through VVehicleCheckerScript and the steering input.
 */
#include "player/v_rider.h"

#include "framework/ui/touch/touch_button_manager.h"
#include "player/riding/deer_rider.h"
#include "player/riding/v_vehicle_checker.h"
#include "player/skins/v_mesh.h"
#include "player/v_input_manager.h"
#include "player/vandrel_manager.h"
#include "vehicles/dashel/input_manager.h"

namespace vandrel {

namespace {

/// The shares of the stick that reach the steering and the gas. Pulled back, it counts for half.
constexpr Vec2 kStickShare{1.f / 3, 0.25f};

}  // namespace

bool VRider::CanDismount() const { return VVehicleCheckerScript->IsRiding() || RiderScript->CanDismount(); }

bool VRider::IsRidingDragon() const { return RiderScript->IsRidingDragon; }

Ref<AnimalController> VRider::Mount() const {
  return RiderScript->IsRiding() ? RiderScript->MountAnimalController() : nullptr;
}

Ref<AnimalController> VRider::Dragon() const {
  return IsRidingDragon() ? RiderScript->MountAnimalController() : nullptr;
}

bool VRider::GetButtonDown_Mount() {
  // Comes before the dismount: afterwards Dragon returns null, and the release of "Attack" could
  // no longer switch the dragon's attack off.
  GetButtonUp_Attack();
  VInputManager::Vibrate(0, 0);
  if (RiderScript->CanMount()) {
    VandrelManager::Instance()->VMeshScript->SkinReset(true);
    RiderScript->MountAnimal();
    return true;
  }
  if (RiderScript->CanDismount()) {
    RiderScript->DismountAnimal();
    return true;
  }
  // This gives no answer, so the press still goes on to the vehicles.
  RiderScript->CallAnimal();
  return VVehicleCheckerScript->RideCheck() || VVehicleCheckerScript->GetOffCheck();
}

void VRider::Update_Rider(Vec2 leftStick) {
  const auto input = Dashel::InputManager::Instance();
  // Full right and forward, (1, 1), gives about (0.33, 0.25). Straight back, (0, -1), gives -0.125
  // for y, and x is halved as well while y is below zero.
  if (input && VVehicleCheckerScript->IsRiding())
    input->Update_Handle(leftStick * kStickShare / (leftStick.y < 0 ? 2 : 1));
}

void VRider::GetButtonDown_Jump() {
  if (const auto mount = Mount()) mount->Jump();
  if (const auto dragon = Dragon()) dragon->upInput = true;
}

void VRider::GetButtonUp_Jump() {
  if (const auto dragon = Dragon()) dragon->upInput = false;
}

void VRider::GetButtonDown_Attack() {
  if (const auto mount = Mount()) mount->GetAnimator()->SetTrigger("Attack");
  if (const auto dragon = Dragon()) dragon->SetSecondaryAttack(true);
}

void VRider::GetButtonUp_Attack() {
  if (const auto dragon = Dragon()) dragon->SetSecondaryAttack(false);
}

void VRider::GetButtonDown_Human() {
  if (const auto dragon = Dragon()) dragon->downInput = true;
}

void VRider::GetButtonUp_Human() {
  if (const auto dragon = Dragon()) dragon->downInput = false;
}

void VRider::GetButtonDown_Neck() {
  if (const auto dragon = Dragon()) dragon->ToggleFlight();
}

void VRider::EnableDeerCollisionBox(bool enable) { deerCollisionBox->SetEnabled(enable); }

void VRider::TimeScaleChange(bool isZero) {
  // Skips the riding test in Mount, so an animal that RiderScript returns is stopped and restarted
  // even when it is not ridden.
  if (const auto animal = RiderScript->MountAnimalController()) animal->SetEnabled(!isZero);
}

void VRider::UpdateMe() {
  const auto touch = TouchButtonManager::Instance();
  if (!touch) return;
  // One button serves for getting on and off, so any of the three is enough to show it.
  touch->ButtonSetActive_Action(VVehicleCheckerScript->CanRide() || RiderScript->CanMount() || CanDismount(),
                                SubAction::Ride);
}

}  // namespace vandrel
