#pragma once

#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"

namespace vandrel {

class Animator;
class Collider;
class NavObstacle;
class Switch;

/// The ship in the bay. It slides in when the scene starts, carries the player over the sea while they steer it, and
/// has a sushi conveyor on deck that a switch speeds up.
class DLCShip : public UpdateFromEx {
 public:
  Ref<Animator> sushiRail;
  Ref<Animator> sushi;
  float normalSpeed = 1;
  float fastSpeed = 5;
  Ref<Switch> shipSwitch;
  bool lastPressed = false;
  /// How far back along its heading it starts, and in how many seconds it comes in.
  float move = 0;
  float duration = 0;
  Refs<Collider> colliders;
  /// Carries what the player boards; it goes back under the ship when they leave.
  Ref<Object> vehicleChangerTransform;
  Ref<NavObstacle> navMeshObstacle;
  Tween startMove;

  void Setup();
  /// From the vehicle that the player steers: the ship follows it.
  void RideOn(Object& vehicle);
  /// It stays where it is, level.
  void RideOff();
  void ButtonPressed();
  void ButtonPressCancelled();
  void UpdateMe() override;

 private:
  void SetConveyorSpeed(float speed);
};

/// Marks where the ship lies; it does nothing.
class DLCShipPosition : public Component {};

}  // namespace vandrel
