#include "content/actors/player/player_rig.h"
#include "player/human/v_grab_checker.h"
#include "player/human/v_human.h"

namespace vandrel {

// TODO: its movement, climbing and blows.
void AddHumanForm(PlayerRig& player) {
  player.manager.VHumanScript = player.human.owner.Add<VHuman>();
  player.manager.VGrabCheckerScript = player.human.owner.Add<VGrabChecker>();
}

}  // namespace vandrel
