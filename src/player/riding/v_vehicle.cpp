/*
 * Turns the extras of a ride on and off: camera distance, hit zones, touch buttons and what the
 * type of mount needs. RideOn and RideOff both pass through SetRiding, which holds the switches
 * that simply follow the riding flag. UpdateMe works during a ride alone, keeping a zebra's skin
 * at running speed and the touch controls in step with a dragon's flight. The optional parts are
 * checked before use, but SetRiding needs a TouchButtonManager.
 */
#include "player/riding/v_vehicle.h"

#include "combat/enemies/enemy_hit_box.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_key_utility.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "framework/ui/ui_manager.h"
#include "packages/animal/riding.h"
#include "packages/ik/head_tracking.h"
#include "player/camera/cam_target_controller.h"
#include "player/head_controller.h"
#include "player/v_hit_collider.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"
#include "vehicles/vehicle_manager.h"
#include "world/gimmicks/zebra_skin.h"
#include "world/sea/dlc_parent.h"
#include "world/sea/dlc_ship.h"
#include "world/steam_achievements.h"

namespace vandrel {

void VVehicle::OnWake() {
  // What it rams with stays off until SetRiding turns it on.
  if (vHitColliderSpecial) vHitColliderSpecial->IsActive = false;
}

void VVehicle::OnStart() {
  if (vehicleType == VehicleType::Zebra) zebraSkin = object.GetInChildren<ZebraSkin>();
  if (vehicleType != VehicleType::Dragon) return;
  // The dragon is there once the save says that space has been reached; without that entry it is
  // switched off.
  object.SetActive(SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedSpace, false));
  if (const auto player = VandrelManager::Instance()) Watch(player->VHitboxScript->object, true);
}

void VVehicle::Watch(Ref<Object> target, bool watching) {
  // Mounts without head tracking are left as they are.
  const auto look = object.Get<HeadTracking>();
  if (!look) return;
  look->active = watching;
  look->Target = target;
}

void VVehicle::SetRiding(bool riding) {
  isRiding = riding;
  if (vHitColliderSpecial) vHitColliderSpecial->IsActive = riding;
  if (enemyHitBox) enemyHitBox->object.SetActive(!riding);

  TouchButtonManager& touch = *TouchButtonManager::Instance();
  if (vehicleType == VehicleType::Dragon) {
    HeadController& deer = *VandrelManager::Instance()->HeadControllerScript;
    // Ridden, the dragon looks at the deer's far target; afterwards tracking is switched off, with
    // the deer left as its target.
    Watch(riding ? deer.target_long : Ref(deer.object), riding);
    touch.ButtonSetActive_Dragon(riding);
  } else if (vehicleType == VehicleType::Robo) {
    UIManager::Instance()->TargetRobo->SetActive(riding);
    // A ship needs the DLC's parent object; if there is none, this branch is passed over.
    touch.ButtonDashChengeRobo(riding);
  } else if (const auto sea = vehicleType == VehicleType::Ship ? DLCParent::Instance() : nullptr) {
    riding ? sea->Ship->RideOn(object) : sea->Ship->RideOff();
  }
}

void VVehicle::RideOn() {
  const VandrelManager& player = *VandrelManager::Instance();
  player.CamTargetCTRL->ChangeCamZ(VehicleManager::VehicleCamZ(vehicleType));
  // A mount without a point of its own leaves the player's hit box where it was.
  if (vHitBoxTransform) player.VHitboxScript->SetHitBoxPoint(*vHitBoxTransform);
  SetRiding(true);
  if (vehicleType == VehicleType::Cow) SteamAchievements::Unlock(ACHVType::God_Disguised_as_a_Cow);
  if (vehicleType == VehicleType::Robo) SteamAchievements::Unlock(ACHVType::Kept_You_Waiting);
}

void VVehicle::RideOff() {
  TouchButtonManager::Instance()->ButtonSetActive_Vehicle(false);
  TouchButtonManager::Instance()->ButtonSetActive_Car_Fly(false);
  SetRiding(false);
  if (zebraSkin) zebraSkin->SpeedChange_Normal();
}

void VVehicle::UpdateMe() {
  if (!isRiding) return;
  if (zebraSkin) zebraSkin->SpeedChange_Run();
  const auto touch = TouchButtonManager::Instance();
  // Calls Fly on a change, not every frame. From false, the first update that finds the dragon
  // flying turns isFlying true and calls Fly(true) once. The value outlasts the ride, so a
  // difference left over is caught up on the next one.
  if (vehicleType == VehicleType::Dragon && mountable && touch && mountable->IsFlying() != isFlying) {
    isFlying = !isFlying;
    touch->Fly(isFlying);
  }
}

}  // namespace vandrel
