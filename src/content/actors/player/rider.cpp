/*
 * Gives the rider's body its seated animation and connects its scripts with the manager, the
 * deer's collider and the checkers on the hit box.
 */
#include "content/actors/player/player_rig.h"
#include "content/actors/rig/seated.h"
#include "player/riding/deer_rider.h"
#include "player/riding/v_vehicle_checker.h"
#include "player/v_rider.h"

namespace vandrel {

void AddRider(PlayerRig& player) {
  player.rider.Animate("Seated", SeatedMoves);
  auto& rider = player.rider.owner.Add<VRider>();
  rider.RiderScript = player.rider.owner.Add<DeerRider>();
  rider.VVehicleCheckerScript = player.hitBox.Add<VVehicleChecker>();
  // Looked up, not added: the deer must have its collider before this runs.
  rider.deerCollisionBox = player.deer.owner.Get<Collider>();
  player.hitBox.Add<VMountChecker>().rider = rider.RiderScript;
  player.manager.VRiderScript = rider;
}

}  // namespace vandrel
