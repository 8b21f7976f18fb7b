/*
 * Moves the ship between its berth and the vehicle that carries it, and sets the speed of the
 * conveyor. Setup starts the slide into the bay, RideOn ends it and hangs the ship on the vehicle,
 * and RideOff lets go.
 */
#include "world/sea/dlc_ship.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "packages/tween/tweens.h"
#include "world/zones/switch.h"

namespace vandrel {

void DLCShip::Setup() {
  // The ship must stand at its berth when this runs, because the slide ends where it stood.
  const Vec3 berth = object.LocalPosition();
  object.SetPosition(object.Position() - object.Forward() * move);
  startMove = Tweens::LocalMove(object, berth, duration);
}

void DLCShip::UpdateMe() {
  // Acts only when the switch changes, so a speed set by ButtonPressed is not overwritten each
  // frame.
  if (!shipSwitch || shipSwitch->IsPressed() == lastPressed) return;
  lastPressed = !lastPressed;
  SetConveyorSpeed(lastPressed ? fastSpeed : normalSpeed);
}

void DLCShip::ButtonPressed() { SetConveyorSpeed(fastSpeed); }
void DLCShip::ButtonPressCancelled() { SetConveyorSpeed(normalSpeed); }

void DLCShip::SetConveyorSpeed(float speed) {
  if (sushi) sushi->speed = speed;
  if (sushiRail) sushiRail->speed = speed;
}

void DLCShip::RideOn(Object& vehicle) {
  for (const Ref<Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(false);
  }
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
  // A running slide would go on writing the local position, which is now measured from the
  // vehicle.
  startMove.Kill();
  object.SetParent(vehicle);
  object.SetLocalPosition(kZero);
  object.SetLocalRotation(Quat());
}

void DLCShip::RideOff() {
  object.SetParent(nullptr);
  // Only the heading is kept; pitch and roll from the waves or steering are dropped.
  object.SetRotation(Euler(0, object.EulerAngles().y, 0));
  for (const Ref<Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(true);
  }
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
  if (vehicleChangerTransform) {
    vehicleChangerTransform->SetLocalPosition(kZero);
    vehicleChangerTransform->SetLocalRotation(Quat());
  }
}

}  // namespace vandrel
