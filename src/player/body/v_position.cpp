/*
 * Picks, at each update, which body leads in the present state and sets the others on it. The
 * objects are looked up once at the start, and the puppet is dealt with last, when the deer has
 * its place.
 */
#include "player/body/v_position.h"

#include "player/head_controller.h"
#include "player/human/v_human.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"

namespace vandrel {
namespace {

void Bring(Object& follower, const Object& leader) {
  follower.SetPositionAndRotation(leader.Position(), leader.Rotation());
}

}  // namespace

void VPosition::OnStart() {
  const VandrelManager& player = *VandrelManager::Instance();
  head = player.HeadControllerScript;
  t_Character = head->object;
  t_Human = player.VHumanScript->object;
  t_Rider = player.VRiderScript->object;
}

void VPosition::UpdateMe() {
  const VSTATE state = VandrelManager::CurrentSTATEValue();
  if (state == VSTATE::Human) {
    Bring(*t_Character, *t_Human);
  } else {
    // The deer pitches with the ground; the human form stands upright.
    t_Human->SetPositionAndRotation(t_Character->Position(), Euler(0, t_Character->EulerAngles().y, 0));
  }
  // Comes after the deer is placed, since `RiderPosiTra` is on it. While riding, the rider leads
  // instead.
  state == VSTATE::Ride ? Bring(*t_Character, *t_Rider) : Bring(*t_Rider, *RiderPosiTra);
  if (state == VSTATE::Ragdoll || state == VSTATE::Dead) {
    head->ModifyCharacterPosition();
  } else {
    head->ModifyPuppetPelvisPosition_WithPuppetCheck();
  }
}

}  // namespace vandrel
