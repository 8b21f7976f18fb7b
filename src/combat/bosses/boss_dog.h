#pragma once

#include "combat/effect_type.h"
#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"

namespace vandrel {

class BehaviourGraph;
class DogSounds;
class EnemyController;
class Fighter;
class ImpulseSource;
class ParticleSystem;
class Switch;

enum class BossDogHitType { Other = 0, Sheep = 2, Dog = 3, PoliceCarR = 4, PoliceCarL = 5 };

/// The giant that the dog rides. Breaking the car at the end of an arm makes that arm punch long and lay a walkway up
/// to a switch, which tears it off. With both arms gone the dog fights on alone.
class BossDog : public UpdateFromEx {
 public:
  enum class ArmSTATE { Normal = 0, CarBroken = 1, ArmBroken = 2 };

  /// The ends of the arms, which fly out in a long punch, and the places they come back to.
  Ref<Object> BearSpine_L, BearSpine_R;
  Ref<Object> Origin_L, Origin_R;
  /// Where each walkway starts.
  Ref<Object> Shoulder_R, Shoulder_L;
  /// Each whole arm, and the body that takes its place when it is torn off.
  Ref<Object> DogShoulder_R, DogShoulder_L;
  Ref<Object> BearRagdoll_R, BearRagdoll_L;
  Ref<Object> DogHead;
  float punchDuration = 0.5f;
  float backDuration = 0.6f;
  Ease punchEase = Ease::InQuad;
  /// Degrees by which an arm's end turns further after aiming.
  Vec3 lookAtBuffer;
  /// A unit box, which is stretched along the arm.
  Ref<Object> wayCube;
  /// How a car turns as it breaks.
  Vec3 RotateCarAngles;
  float RotatedDuration = 1;
  EffectType DestroyedEfectType = EffectType::Explosion_L;
  Ref<Object> dogOnly;
  Ref<ParticleSystem> bothArmEffect, footEffect;
  Ref<ImpulseSource> impulseSource_Big, impulseSource_Small;
  Ref<Switch> switch_R, switch_L;
  /// Points out the switch.
  Ref<Object> arrowParticle;
  /// What holds an arm's end and the walkway while they are out.
  Ref<Object> parent;
  /// It waits once the player is beyond the first, until they are within the second.
  float distance_Far = 80, distance_Near = 55;
  bool isIdleFar = false;
  ArmSTATE ArmSTATE_R = ArmSTATE::Normal;
  ArmSTATE ArmSTATE_L = ArmSTATE::Normal;

  bool BothArmBroken() const { return ArmSTATE_R == ArmSTATE::ArmBroken && ArmSTATE_L == ArmSTATE::ArmBroken; }
  vandrel::Fighter& Fighter();
  vandrel::EnemyController& EnemyController();
  BehaviourGraph& Graph();
  vandrel::DogSounds& DogSounds();

  /// A state that the graph lacks changes nothing.
  void SetState(std::string_view stateName);
  void DistanceCheck();
  void HitBoxDestroyed(BossDogHitType hitType);
  /// Only an arm whose car is broken comes off.
  void OnSwitchPressed(bool isRight);

  /// Throws an arm's end at where the player is now.
  void SpineLong_Start(bool isRight);
  /// Lays the walkway along that arm.
  void MakeCollider(bool isRight);
  /// Both draw the arm back; the first with its sound.
  void SpineLong_Finish(bool isRight);
  void SpineLong_Finish_Only(bool isRight);
  void ReturnArms();

  void OnEnable() override;
  void OnDisable() override;
  void UpdateMe() override;

 private:
  void OnStart() override;
  void OnMessage(std::string_view method, std::string_view argument) override;
  void ShowArmEnds(bool shown);
  void PunchHit();
  Object& ArmEnd(bool isRight) const { return isRight ? *BearSpine_R : *BearSpine_L; }
  Object& Origin(bool isRight) const { return isRight ? *Origin_R : *Origin_L; }
  ArmSTATE& Arm(bool isRight) { return isRight ? ArmSTATE_R : ArmSTATE_L; }

  Ref<vandrel::Fighter> _Fighter;
  Ref<vandrel::EnemyController> _EnemyController;
  Ref<BehaviourGraph> _Graph;
  Ref<vandrel::DogSounds> _DogSounds;
  Tween BearSpineTweener;
};

}  // namespace vandrel
