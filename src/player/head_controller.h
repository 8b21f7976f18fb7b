#pragma once

#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"

namespace vandrel {

class AnimalController;
class AnimalInput;
class Animator;
class Footsteps;
class Puppet;
class RayController;
class RigidBody;
class SpringJoint;

/// The deer's body. It walks or lies limp, and it throws its head at things: the head sticks where it lands, and a
/// spring that grows ever stronger hauls the limp body after it.
class HeadController : public UpdateFromEx {
 public:
  HeadController() : UpdateFromEx(UpdateOrder::Order2) {}

  /// What flies and sticks. Its right axis is the way the antlers point.
  Ref<Object> headTransform;
  Ref<Object> neckTransform;
  Ref<Object> pelvisTransform;
  /// What a ridden dragon looks at.
  Ref<Object> target_long;
  /// Between the head and the ragdoll's neck.
  Ref<SpringJoint> spring;
  float springPower = 1000;
  /// Seconds of flight for each metre.
  float neckSpeed = 0.01f;

  // The wind-up and the throw turn the ragdoll's pelvis: seconds, and angles added to the direction of the target.
  float animSpeed_back = 0.2f;
  float animSpeed_front = 0.05f;
  Vec3 backAnimBuffer;
  Vec3 frontAnimBuffer;
  Vec3 lookBuffer;
  Ease headBackEase = Ease::OutQuad;

  /// Added to the angles of the surface's normal.
  Vec3 headStuckRotationBuffer;
  /// How far from the surface the head stops.
  float headStuckPosiBuffer = 0;
  /// The stick marker, whose first child is shown once the head sticks.
  Template stuckPosiObj_original;

  // Found on its own object.
  Ref<RigidBody> rig;
  Ref<AnimalController> animal;
  Ref<RayController> RayCTRL;

  // The neck.

  bool IsStuck() const { return stuck; }
  void SetIsStuck(bool value) { stuck = value; }
  bool CanHeadLong() const;
  void GetButtonDown_Neck();
  void GetButtonUp_Neck() { AntlersLeave(); }
  /// Lets go if stuck; otherwise stands up if limp, and jumps.
  void GetButtonDown_Jump();
  /// Throws the head at a point on `target`. `normalLong` changes nothing; the short form passes false.
  void AntlersStuck(Vec3 stuckPosi, Object& target) { AntlersStuck(stuckPosi, target, false); }
  void AntlersStuck(Vec3 stuckPosi, Object& target, bool normalLong);
  /// Lets go, and puts the head back.
  void AntlersLeave();
  void headMove_Return();
  /// Sets the spring's strength for this frame, as each frame does.
  void updateNeck() { springUpdate(); }

  // The body.

  /// With `isDead` the player's state is left as it is.
  void ActivateRagDoll(bool isDead);
  void DisactivateRagDoll();
  void GetUpFinished();
  void ActivateVandrelMode() { SetDeerMode(true); }
  void DisactivateVandrelMode();
  /// Brings the puppet to the body, and the body to the puppet.
  void ModifyPuppetPelvisPosition();
  void ModifyPuppetPelvisPosition_WithPuppetCheck();
  void ModifyCharacterPosition();
  /// Turns away from the camera.
  void LookForward();
  RigidBody& PevilsRig() const;
  /// Called just before the game pauses or resumes.
  void TimeScaleChange(bool isZero);

  void UpdateMe() override;
  void FixedUpdateMe() override;
  void LateUpdateMe() override { FollowMarker(); }

 private:
  void OnWake() override;
  void headMove_Long(Vec3 stuckPosi);
  Routine headMove_byLerp(Ref<Object> target, float time);
  void headLongFin();
  void springUpdate();
  void FollowMarker();
  void RemoveMarker();
  void SetDeerMode(bool on);
  /// The parts that only make sense while the deer is on its feet.
  void SetStanding(bool standing);

  Ref<Animator> animator;
  Ref<AnimalInput> input;
  Ref<Footsteps> footsteps;
  Ref<Puppet> puppet;
  Ref<Object> puppetPelvisTransform;
  bool animalEnabled = true;

  Ref<Object> headParent;
  Vec3 headPosi_original;
  Quat headRota_original;
  Tween headSequence;
  Tween turn;
  Ref<Object> currentStuckPosiObj;
  bool stuck = false;
  float lastStuckTime = 0;
};

}  // namespace vandrel
