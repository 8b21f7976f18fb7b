#pragma once

#include "framework/selectable.h"
#include "framework/singleton_behaviour.h"
#include "player/skin_type.h"
#include "player/vstate.h"
#include "world/zone_type.h"

namespace vandrel {

class Animator;
class CamTargetController;
class CameraShake;
class HeadController;
class Puppet;
class RigidBody;
class SpeedEffect;
class VAttack;
class VBread;
class VEnemyChecker;
class VEquipChecker;
class VGrabChecker;
class VHitbox;
class VHuman;
class VMesh;
class VPhoto;
class VRider;
class VStatus;
class VTreasureChecker;

/// The root of the player, one in each play scene: it knows every part, and reconfigures them when the state changes.
/// It must wake after them. The static queries answer neutral values in a scene without a player.
class VandrelManager : public SingletonBehaviour<VandrelManager> {
 public:
  static VSTATE CurrentSTATEValue();
  static bool StateEquals(VSTATE state) { return CurrentSTATEValue() == state; }
  static bool StateIsNormalOrHuman() { return StateEquals(VSTATE::Normal) || StateEquals(VSTATE::Human); }
  static SkinType CurrentSkin();
  /// Stores the type only; `VMesh::SkinChange_ByType` changes the look.
  static void SetCurrentSkin(SkinType skin);
  /// Where the hit box is, which is what everything else takes for the player's position.
  static Vec3 VPosition();
  /// The left stick; at rest during a pause and after death.
  static Vec2 MoveInput();
  static void InPauseCollider(bool active);

  Selectable<VSTATE> CurrentSTATE;
  bool IsNoDamage = false;
  bool IsMaxPower = false;

  Ref<HeadController> HeadControllerScript;
  Ref<VRider> VRiderScript;
  Ref<VHuman> VHumanScript;
  Ref<VHitbox> VHitboxScript;
  Ref<SpeedEffect> SpeedEffectScript;
  Ref<VEquipChecker> VEquipCheckerScript;
  Ref<VGrabChecker> VGrabCheckerScript;
  Ref<CameraShake> CameraShakeScript;
  Ref<VBread> VBreadScript;
  Ref<vandrel::VEnemyChecker> VEnemyChecker;
  /// The shadow under the player; off in low-load mode.
  Ref<Component> ProjectorScript;
  Ref<vandrel::VTreasureChecker> VTreasureChecker;
  Ref<Animator> Animator_Normal;
  Ref<Animator> Animator_Human;

  // Found on its own object.
  Ref<CamTargetController> CamTargetCTRL;
  Ref<VMesh> VMeshScript;
  Ref<VPhoto> VPhotoScript;
  Ref<VAttack> VAttackScript;
  Ref<VStatus> VStatusScript;

  Ref<Camera> VandrelCamera;
  Ref<Puppet> VandrelPuppet;
  Ref<RigidBody> VandrelPuppetPelvisRigidbody;
  Ref<RigidBody> VandrelPuppetNeckRigidbody;
  Ref<Collider> inPauseCollider;

  void StateChanged(VSTATE state);
  /// Only while the state is `fromState` and no gesture is playing.
  void BecomeDeerFrom(VSTATE fromState);
  void BecomeHuman();
  void BecomePhoto();
  /// Releases every attack.
  void AttackFinish();

  // Each of these gets off whatever is ridden and stands the deer up first.
  void SetPosition(ZoneType zone);
  /// High above the middle of the world, for a player who has fallen out of it.
  void SetPosition_Air();
  void SetStartPosition();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDisable() override { CurrentSTATE.mChanged.Remove(*this); }
  Routine AfterStart();
  void HuaweiSpeedhackSpecial();
  void EnterDead();
  /// Moves the root with `place`, and brings the bodies to it.
  void Reposition(const std::function<void()>& place);
};

}  // namespace vandrel
