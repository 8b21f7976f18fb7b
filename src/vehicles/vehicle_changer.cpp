/*
 * Swaps a traffic vehicle for a drivable copy and back again. `Ride` goes straight to `RideOnly`,
 * unless `AkiraCheck` starts a cut-scene, which calls `RideOnly` when it is over. `RideOnly`
 * spawns the copy, hides this object and seats the rider; `GetOff` frees the rider, brings this
 * object back at the place where the copy stands and destroys the copy. `newObj` ties the halves
 * together: it is set while a ride lasts, and `GetOff` does nothing when it is empty.
 */
#include "vehicles/vehicle_changer.h"

#include "combat/enemies/enemy_controller.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/scene_managers.h"
#include "framework/ui/ui_manager.h"
#include "packages/puppet/puppet.h"
#include "packages/wobble/bone_wobble.h"
#include "player/head_controller.h"
#include "player/riding/v_vehicle.h"
#include "player/riding/vehicle_tire.h"
#include "player/v_hitbox.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"
#include "vehicles/car_path.h"
#include "vehicles/dashel/base_controller.h"
#include "vehicles/v_vehicle_controller.h"
#include "vehicles/vehicle_aids.h"
#include "vehicles/vehicle_manager.h"
#include "world/city_timeline_manager.h"
#include "world/era_manager.h"

namespace vandrel {

namespace {

constexpr float kParkedMass = 1000;
constexpr Vec3 kAboveSeat{0, 0.5f, 0};
constexpr Vec3 kAboveRider{0, 2, 0};
constexpr float kWobbleSpeed = 3, kWobbleRange = 2;

// Keeps only the turn about the vertical: angles of (10, 90, 180) give (0, 90, 0).
Quat Heading(const Object& object) { return Euler(0, object.EulerAngles().y, 0); }

// Works on local angles, so a tilt of the parent remains.
void Level(Object& object) { object.SetLocalEulerAngles({0, object.LocalEulerAngles().y, 0}); }

}  // namespace

void VehicleChanger::OnStart() {
  if (!isFlyingCar || EraManager::CurrentEra() != EraType::Future || !object.Get<CarPath>()) return;
  object.Add<BoneWobble>(kWobbleSpeed, kWobbleRange);
  if (const auto tires = object.GetInChildren<VehicleTire>()) tires->ChangeTire_SF(false);
}

void VehicleChanger::Ride() {
  if (!AkiraCheck()) RideOnly();
}

// True means that the ride is put off, and that the cut-scene's end will call `RideOnly`. The jump
// button is shown on the later rides too.
bool VehicleChanger::AkiraCheck() {
  if (cityVehicleType != CityVehicleType::AKIRA) return false;
  UIManager::Instance()->JumpButton->SetActive(true);
  const auto cutScenes = CityTimelineManager::Instance();
  // The flag is set only past this test, so a scene without a timeline manager does not use up the
  // cut-scene.
  if (isRidedOnce || !cutScenes) return false;
  isRidedOnce = true;
  cutScenes->CurrentVehicle = this;
  cutScenes->PlayTimeline(PlayableType::AKIRA);
  object.SetActive(false);
  return true;
}

void VehicleChanger::RideOnly() {
  if (const auto enemy = object.Get<EnemyController>()) {
    Log("のりものDie");
    enemy->Die(false);
  }
  Object& copy = CreateCopy();
  newObj = copy;
  const auto controller = copy.Get<VVehicleController>();
  // The controller is used unchecked, so each template in `CityVehicleList` needs one; the other
  // components looked up here are optional.
  controller->MeshChange(meshIndex);
  if (const auto kit = copy.Get<Dashel::BaseController>()) kit->EnableControls(0);
  object.SetActive(false);
  if (const auto hooks = copy.Get<VVehicle>()) hooks->RideOn();
  if (const auto body = copy.Get<RigidBody>()) body->swept = true;
  SetDeer(true, controller->RidePosition());
  CargoTruckCheck(copy);
  // Raised last, when the rider is seated and the copy is set up.
  boarded(copy);
}

Object& VehicleChanger::CreateCopy() {
  // The second place needs all three: a puppet that is set, that is disabled, and a
  // `spawnPosition2`. With no puppet, `spawnPosition` is used.
  const Ref<Object> spawn = puppet && !puppet->Enabled() && spawnPosition2 ? spawnPosition2 : spawnPosition;
  const auto parents = SpawnParentManager::Instance();
  // The type's number is the index, so the list must follow the order of the enum; `at` throws for
  // a number past its end.
  return VehicleManager::Instance()
      ->CityVehicleList.at(ToInt(cityVehicleType))
      .Instantiate({.position = spawn ? spawn->Position() : object.Position(),
                    .rotation = spawn ? spawn->Rotation() : Heading(object),
                    .parent = parents ? parents->Vehicles : nullptr});
}

void VehicleChanger::CargoTruckCheck(Object& copy) const {
  if (cityVehicleType == CityVehicleType::Car_CargoTruck && EraManager::CurrentEra() == EraType::Future) {
    copy.Get<RigidBody>()->angularDrag = 1;
  }
}

// When boarding, `rideParent` becomes the rider's parent. When leaving, it only gives the position
// and heading, and the rider goes under the parent that the head controller's object has.
void VehicleChanger::SetDeer(bool active, Object& rideParent) {
  const VandrelManager& player = *VandrelManager::Instance();
  Object& rider = player.VRiderScript->object;
  rider.SetParent(active ? Ref(rideParent) : player.HeadControllerScript->object.Parent());
  // Set after the change of parent, in world space: a seat at (3, 1, 7) puts the rider at (3, 1.5,
  // 7).
  rider.SetPositionAndRotation(rideParent.Position() + kAboveSeat,
                               active ? rideParent.Rotation() : Heading(rideParent));
}

// Takes the rider out from under the copy, which must happen before `GetOff` destroys the copy and
// its children.
void VehicleChanger::DeerUpPosition() {
  const VandrelManager& player = *VandrelManager::Instance();
  if (const auto controller = newObj->Get<VVehicleController>()) SetDeer(false, controller->RidePosition());
  // It must not be switched off with the copy even for a moment: that would end its routines.
  player.VHitboxScript->SetHitBoxPoint_Normal();
  HeadController& deer = *player.HeadControllerScript;
  deer.object.SetPositionAndRotation(player.VRiderScript->object.Position() + kAboveRider, Heading(object));
  deer.ModifyPuppetPelvisPosition();
}

void VehicleChanger::GetOff() {
  if (!newObj) return;
  Object& copy = *newObj;
  // Done before the seat and the exit are read, so that places attached to the copy are taken from
  // its upright pose.
  Level(copy);
  DeerUpPosition();

  const auto controller = copy.Get<VVehicleController>();
  const Object& place = controller && controller->GetOffPosition ? *controller->GetOffPosition : copy;
  // Moved while still hidden, so it does not show up for a moment where it was boarded.
  object.SetPositionAndRotation(place.Position(), place.Rotation());
  object.SetActive(true);
  if (const auto hooks = copy.Get<VVehicle>()) hooks->RideOff();
  if (const auto parts = object.Get<VehiclePostionSetter>()) parts->PositionInit();
  if (cityVehicleType == CityVehicleType::AKIRA) {
    // The exit's rotation, taken over above, may be tilted.
    Level(object);
    UIManager::Instance()->JumpButton->SetActive(false);
  }
  ActivateRigidbody(true);
  // Listeners still get a live copy, so this has to come before `Destroy`.
  left(copy);
  copy.Destroy();
  newObj = nullptr;
}

void VehicleChanger::ActivateRigidbody(bool) {
  // A vehicle that has been ridden before still has its body, and gets no second one. Without a
  // collider it would fall through the ground, so it gets none either.
  if (object.Get<RigidBody>() || !object.Get<Collider>()) return;
  object.Add<RigidBody>().SetMass(kParkedMass);
  if (const auto path = object.Get<CarPath>()) path->Stop();
}

}  // namespace vandrel
