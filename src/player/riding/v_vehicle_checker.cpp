/*
 * Remembers the ride trigger in reach and uses it to board a vehicle, or leaves the one being
 * ridden. RideCheck finds the VehicleChanger above the trigger and passes it to Ride;
 * lastVehicleChanger then marks the ride until GetOffCheck clears it.
 */
#include "player/riding/v_vehicle_checker.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "player/head_controller.h"
#include "player/skins/v_mesh.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"
#include "vehicles/vehicle_changer.h"

namespace vandrel {

void VVehicleChecker::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(kRideTriggerTag)) currentRideTriggerObj = other.object;
}

void VVehicleChecker::OnTriggerExit(Collider& other) {
  // Leaving an older trigger must not forget a newer one that was entered before the exit.
  if (currentRideTriggerObj.Get() == &other.object) currentRideTriggerObj = nullptr;
}

bool VVehicleChecker::CanRide() const {
  return currentRideTriggerObj && currentRideTriggerObj->IsActive() && !IsRiding() &&
         VandrelManager::StateIsNormalOrHuman();
}

bool VVehicleChecker::RideCheck() {
  if (!CanRide()) return false;
  // Happens even if no VehicleChanger is found; the answer is then false all the same.
  VandrelManager::Instance()->VMeshScript->SkinReset(true);
  const auto changer = currentRideTriggerObj->GetInParent<VehicleChanger>();
  if (changer) Ride(*changer);
  return static_cast<bool>(changer);
}

void VVehicleChecker::Ride(VehicleChanger& vehicleChanger) {
  VandrelManager& player = *VandrelManager::Instance();
  currentRideTriggerObj = nullptr;
  // Set before the state changes, so whatever reacts to Ride already finds IsRiding() true.
  lastVehicleChanger = vehicleChanger;
  player.CurrentSTATE.SetValueIfNotEqual(VSTATE::Ride);
  // The copy brings a driver of its own. The hidden deer is carried along inside it, and must not push it about.
  player.VMeshScript->AllMeshObjectHide();
  player.VRiderScript->EnableDeerCollisionBox(false);
  vehicleChanger.Ride();
}

bool VVehicleChecker::GetOffCheck() {
  if (!lastVehicleChanger) return false;
  Log("GetOff 1");
  // Cleared before GetOff runs, so IsRiding() is already false during it.
  std::exchange(lastVehicleChanger, nullptr)->GetOff();
  VandrelManager::Instance()->HeadControllerScript->DisactivateRagDoll();
  return true;
}

}  // namespace vandrel
