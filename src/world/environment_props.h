#pragma once

// Small behaviours that the city's scenery carries.

#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"

namespace vandrel {

class RigidBody;

/// A door that swings open when something walks into its trigger, and closes a moment after the opening if something
/// has left by then; otherwise it stays open until the next one comes.
class DoorOpener : public UpdateFromEx {
 public:
  Ref<Object> doorBoneTra;
  float openAngle = 120;
  /// Seconds for each swing.
  float openSpeed = 0.5f;
  /// Real seconds from the end of the opening to the check.
  float closeDelay = 1;
  bool isClosed = true;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Routine CloseLater();
  Tween swing;
};

/// A building site whose developer keeps pace with the player outside its circle, an arm swinging toward them. He
/// walks the ground under his place, whatever height the player is at, keeps to the player's far side from the main
/// camera and off the ring the camera swings round the player on, and goes round what is solid rather than through it.
class DevelopingArea : public UpdateFromEx {
 public:
  Ref<Object> developper;
  Ref<Object> topArm, buttomArm;
  Ref<Object> lookTarget;
  /// How far from the player the developer keeps, along the ground.
  float distance = 2;
  float speed = 1;
  Ref<Object> vHitBox;
  /// Half its own scale's x, and the bottom arm's height.
  float r = 0;
  float armY = 0;
  /// How far to his side he holds the top arm: away from the camera's sight of the player and never toward the lens.
  /// With 0 it stays where the scene put it.
  float armSide = 0;

  void UpdateMe() override;

 private:
  void OnStart() override;
  /// The way from the player to his place: away from the site, but kept to the player's far side from the camera, and
  /// reached round that side.
  Vec3 AwayFromSite(Vec3 player) const;
  /// The first place near `wanted`, on its bearing from the player or a little round, that is on the far side (or,
  /// where that is walled off, at the player's side), off the camera's ring, and where he would stand in nothing solid;
  /// `wanted` itself when there is none.
  Vec3 FreePlace(Vec3 player, Vec3 wanted) const;
  /// Where he gets to this frame on his way from where he is to `place`: he goes round what is in the way, unless that
  /// would take him into the camera's sight of the player; caught in that sight, he steps out of it where it is open.
  Vec3 StepToward(Vec3 place, Vec3 player) const;
  /// `feet`, or a little farther from the camera when it has come too near him.
  Vec3 OutOfTheLens(Vec3 feet) const;
  /// How far from the player he keeps: `distance`, unless that is near the camera's own distance from the player.
  float Reach(Vec3 player) const;
  /// Follows how fast and which way the player goes along the ground.
  void KeepPace(Vec3 player);
  void HoldArmAside(Vec3 player);
  /// How far the bottom arm stands above the developer's feet.
  float armLift = 0;
  Vec3 lastPlayer, pace;
};

/// Snaps back to its place beside `target` when it falls too far behind.
class FollowWarp : public UpdateFromEx {
 public:
  Ref<Object> target;
  /// Its offset from the target at the start.
  Vec3 buffer;
  float warpStartDistance = 2;
  float warpTime = 1;

  void UpdateMe() override;

 private:
  void OnStart() override;
};

/// Hides about `percent` of its children, by chance, when it starts.
class RandomActiveChildren : public UpdateFromEx {
 public:
  int percent = 50;

 private:
  void OnStart() override;
};

/// Puts its rigid body to sleep after `remainTime`, then goes.
class RigidbodySleep : public UpdateFromEx {
 public:
  float remainTime = 5;
  float counter = 0;

  void UpdateMe() override;
};

/// Puts its rigid body to sleep when it starts.
class RigidbodySleepStart : public Component {
  void OnStart() override;
};

/// Caps the speed of some rigid bodies.
class SpeedLimitter : public UpdateFromEx {
 public:
  float MaxMagnitude = 100;
  Refs<RigidBody> RigidbodyList;

  void FixedUpdateMe() override;
};

/// A piece of ground that stays under the player, at its own height.
class UnderGround : public UpdateFromExSerialized {
 public:
  void UpdateMe() override;
};

/// Of two versions of the water plane, keeps the one for this platform.
class WaterPlaneChanger : public Component {
 public:
  Ref<Object> _pc;
  Ref<Object> _mobile;

 private:
  void OnWake() override;
};

}  // namespace vandrel
