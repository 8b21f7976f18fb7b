/*
 * Readies a ridden vehicle and passes the player's input on to it. Waking finds the parts that the
 * start and the updates rely on; the start may then switch from driving to flying. Each update
 * sets the rumble and the ram from the stick and handles jumps. Changing the look also moves the
 * deformer on to the new renderer.
 */
#include "vehicles/v_vehicle_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/ui/input_utility.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/touch/touch_button_manager.h"
#include "player/body/gravity_controller.h"
#include "player/riding/v_vehicle.h"
#include "player/riding/vehicle_tire.h"
#include "player/v_hit_collider.h"
#include "player/v_input_manager.h"
#include "player/vandrel_manager.h"
#include "vehicles/deformation/v_vehicle_deformer.h"
#include "vehicles/v_vehicle_fly.h"
#include "world/era_manager.h"

namespace vandrel {

namespace {

constexpr float kRumblePerStick = 1.f / 20;

}  // namespace

void VVehicleController::OnWake() {
  if (!VandrelManager::StateEquals(VSTATE::Ride)) {
    Log("State Rideじゃないので破壊 ");
    return object.Destroy();
  }
  solidController = object.Get<Dashel::SolidController>();
  rideHooks = object.Get<VVehicle>();
}

void VVehicleController::OnStart() {
  if (rideHooks->vehicleType != VehicleType::Robo) TouchButtonManager::Instance()->ButtonSetActive_Vehicle(true);
  if (EraManager::CurrentEra() == EraType::Future && object.Get<VVehicleFly>()) TakeOff();
}

void VVehicleController::TakeOff() {
  TouchButtonManager::Instance()->ButtonSetActive_Car_Fly(true);
  VVehicleFly& flight = *object.Get<VVehicleFly>();
  // The flight's fixed step does nothing until this is set, and `StartUp` begins the timed climb.
  // The ground controller and the gravity component are then switched off so that they do not act
  // alongside it.
  flight.IsEnabled = true;
  flight.StartUp();
  if (solidController) solidController->SetEnabled(false);
  if (const auto tires = object.GetInChildren<VehicleTire>()) tires->ChangeTire_SF(true);
  if (const auto gravity = object.Get<GravityController>()) gravity->SetEnabled(false);
}

void VVehicleController::UpdateMe() {
  const float stick = Length(VandrelManager::MoveInput());
  VInputManager::Vibrate(stick * kRumblePerStick, 0);
  if (const auto ram = rideHooks->vHitColliderSpecial) ram->IsActive = stick > 0;
  // `Jump` comes last because calling it makes the attempt: it must not be reached while time
  // stands still or without a press. Its answer decides whether the sound plays.
  if (solidController && Time::Scale() != 0 && InputUtility::GetButtonDown("Jump") && solidController->Jump()) {
    SoundManager::PlaySound(SoundNumber::Boing);
  }
}

Object& VVehicleController::RidePosition() {
  // Without a place of its own the vehicle itself is used, and stays set from then on.
  if (!ridePosition) ridePosition = object;
  return *ridePosition;
}

void VVehicleController::MeshChange(int index) {
  if (!meshTransform) return;
  Object& look = meshTransform->Child(index);
  for (const Ref<Object>& child : meshTransform->Children()) child->SetActive(child.Get() == &look);
  const auto deformer = object.Get<VVehicleDeformer>();
  const auto mesh = look.Get<MeshRenderer>();
  // A look without a renderer is still shown, but the deformer stays on the one before.
  if (deformer && mesh) deformer->MeshChange(*mesh);
}

}  // namespace vandrel
