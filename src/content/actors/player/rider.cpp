#include "content/actors/player/player_rig.h"
#include "player/v_rider.h"

namespace vandrel {

// TODO: its seat, its poses and its checkers.
void AddRider(PlayerRig& player) { player.manager.VRiderScript = player.rider.owner.Add<VRider>(); }

}  // namespace vandrel
