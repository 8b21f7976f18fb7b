/*
 * Adds the game's side effects to the package's mounting and dismounting, and tells the rider
 * which animal it could mount. VMountChecker fills mount and mountTrigger from the triggers the
 * player touches. Mounting puts the player into the Ride state and switches the deer's collision
 * box off; dismounting switches the box on again. Animals with a VVehicle above them also get its
 * RideOn and RideOff.
 */
#include "player/riding/deer_rider.h"

#include "engine/core/log.h"
#include "framework/data/constant_scriptable.h"
#include "packages/tween/tweens.h"
#include "player/head_controller.h"
#include "player/riding/v_vehicle.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"

namespace vandrel {

namespace {

constexpr float kHopOffSeconds = 0.2f;

}  // namespace

bool DeerRider::CanMount() const { return Rider::CanMount() && VandrelManager::StateIsNormalOrHuman(); }

void DeerRider::MountAnimal() {
  Rider::MountAnimal();
  VandrelManager& player = *VandrelManager::Instance();
  player.VRiderScript->EnableDeerCollisionBox(false);
  player.CurrentSTATE.SetValueIfNotEqual(VSTATE::Ride);
}

void DeerRider::OnMountingStarted() {
  if (const auto hooks = mount->object.GetInParent<VVehicle>()) {
    hooks->RideOn();
    IsRidingDragon = hooks->vehicleType == VehicleType::Dragon;
  }
  // MountAnimal sets the same state; whichever comes second finds it equal and changes nothing.
  VandrelManager::Instance()->CurrentSTATE.SetValueIfNotEqual(VSTATE::Ride);
}

void DeerRider::DismountAnimal() {
  Log("DismountAnimal");
  Rider::DismountAnimal();
  const VandrelManager& player = *VandrelManager::Instance();
  HeadController& deer = *player.HeadControllerScript;
  // Lifts the deer by one kUp from where it is, over a fifth of a second.
  Tweens::Move(deer.object, deer.object.Position() + kUp, kHopOffSeconds);
  player.VRiderScript->EnableDeerCollisionBox(true);
  deer.DisactivateRagDoll();
}

void DeerRider::OnDismountingStarted() {
  if (const auto hooks = mount ? mount->object.GetInParent<VVehicle>() : nullptr) {
    hooks->RideOff();
    // ToggleFlight works both ways, so it is called for a dragon in the air alone; one on the
    // ground would take off.
    if (hooks->vehicleType == VehicleType::Dragon && mount->IsFlying()) mount->Animal()->ToggleFlight();
  }
  IsRidingDragon = false;
}

void VMountChecker::OnTriggerEnter(Collider& other) {
  const auto trigger = other.object.Get<MountTrigger>();
  // During a ride the rider's mount must stay the animal it sits on, whatever else is touched.
  if (!trigger || !trigger->GetMountable() || rider->IsMounted()) return;
  rider->mount = trigger->GetMountable();
  rider->mountTrigger = trigger;
  rider->mount->canBeMounted(true);
}

void VMountChecker::OnTriggerExit(Collider& other) {
  if (!other.object.HasTag(ConstantScriptable::Tag_MountTrigger) || rider->IsMounted()) return;
  const auto trigger = other.object.Get<MountTrigger>();
  const auto animal = trigger ? trigger->GetMountable() : nullptr;
  // If the player enters trigger A, then B, and then leaves A, mountTrigger is B and the choice
  // stands.
  if (!animal || animal->IsMounted() || trigger != rider->mountTrigger) return;
  rider->mountTrigger = nullptr;
  rider->mount = nullptr;
  animal->canBeMounted(false);
}

}  // namespace vandrel
