#include "content/actors/player/player_rig.h"
#include "player/equipment/v_equip_checker.h"

namespace vandrel {

// TODO: the items.
void AddEquipment(PlayerRig& player) { player.manager.VEquipCheckerScript = player.hitBox.Add<VEquipChecker>(); }

}  // namespace vandrel
