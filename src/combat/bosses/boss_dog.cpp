/*
 * Runs the giant through its punches, the loss of its arms and its retreat to waiting. Animation
 * events enter through OnMessage; a long punch throws an arm's end out, lays the walkway when it
 * lands, and is later drawn back. Each arm goes from Normal to CarBroken when its car is
 * destroyed, and to ArmBroken when its switch is then pressed. Outside space, each update also
 * compares the player's distance with two limits to start or suspend the fight.
 */
#include "combat/bosses/boss_dog.h"

#include "combat/boss_hp_manager.h"
#include "combat/bosses/boss_dog_parts.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/hit_collider.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "framework/scene_managers.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/sound_manager.h"
#include "framework/ui/sound_number.h"
#include "packages/cinematic/camera_impulse.h"
#include "packages/graph/behaviour_graph.h"
#include "packages/tween/tweens.h"
#include "player/vandrel_manager.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/zones/switch.h"

namespace vandrel {
namespace {

constexpr float kPitchSpread = 10;
constexpr int kPunchVoice = 1, kTornVoice = 5;
/// The screen shakes this long before a long punch arrives.
constexpr float kShakeLead = 0.3f;
constexpr float kWayWidth = 6, kWayThickness = 2, kWayOverhang = 20;
constexpr float kTornArmDamage = 20;

void Sound(int number) { SoundManager::PlaySound_PitchRandom(number, kPitchSpread); }

// Looks the component up on first use and keeps it for later calls. The owner must have the
// component, since the result is dereferenced without a check.
template <class T>
T& Cached(Ref<T>& cache, const Object& owner) {
  if (!cache) cache = owner.Get<T>();
  return *cache;
}

}  // namespace

Fighter& BossDog::Fighter() { return Cached(_Fighter, object); }
EnemyController& BossDog::EnemyController() { return Cached(_EnemyController, object); }
BehaviourGraph& BossDog::Graph() { return Cached(_Graph, object); }
DogSounds& BossDog::DogSounds() { return Cached(_DogSounds, object); }

void BossDog::OnStart() {
  parent = object.Parent();
  wayCube->SetActive(false);
  // Placed beside the boss instead of under it, so the walkway does not move with the boss once it
  // is laid.
  wayCube->SetParent(parent);
  BossHPManager::DisplayHealthBar(100, EnemyController().enemyType);
  ++EnemyManager::Instance()->EnemyCount;
  // Both switches stay off until HitBoxDestroyed turns one on for a broken car.
  switch_R->IsEnabled = switch_L->IsEnabled = false;
  arrowParticle->SetActive(false);
}

void BossDog::OnEnable() {
  UpdateFromEx::OnEnable();
  // An end that is out on a punch hangs under the boss's parent, so it would not be shown or
  // hidden along with the boss itself.
  ShowArmEnds(true);
}

void BossDog::OnDisable() {
  UpdateFromEx::OnDisable();
  ShowArmEnds(false);
}

void BossDog::ShowArmEnds(bool shown) {
  for (const Ref<Object>& end : {BearSpine_L, BearSpine_R}) {
    if (end) end->SetActive(shown);
  }
}

void BossDog::UpdateMe() {
  if (EraManager::CurrentEra() != EraType::Space) DistanceCheck();
}

void BossDog::DistanceCheck() {
  // With both arms gone the graph is in "Dead", and a change of distance must not pull it back to
  // an idle state.
  if (BothArmBroken()) return;
  const float distance = Distance(object.Position(), VandrelManager::VPosition());
  // The gap between the limits stops the state from flickering at a border. With the defaults of
  // 55 and 80, a player at 60 leaves a waiting boss waiting and a fighting boss fighting.
  if (isIdleFar && distance < distance_Near) {
    isIdleFar = false;
    SetState("Idle");
    BossHPManager::DisplayHealthBar(static_cast<int>(EnemyController().HP), EnemyController().enemyType);
    BGMManager::PlayBGM_BossDog();
  } else if (!isIdleFar && distance > distance_Far) {
    isIdleFar = true;
    SetState("Idle Far");
    BossHPManager::HideHealthBar();
    BGMManager::PlayBGM(DisasterLevel::E);
    // The player may leave in the middle of a punch, so both arms are called in and the walkway is
    // hidden.
    ReturnArms();
  }
}

void BossDog::SetState(std::string_view stateName) {
  if (!Graph().HasState(stateName)) return Log("{}ない", stateName);
  Log("{}", stateName);
  Graph().GoTo(stateName);
}

void BossDog::SpineLong_Start(bool isRight) {
  DogSounds()._DogVoicePlay(kPunchVoice);
  Sound(SoundNumber::Launch);
  // The position is taken once, so the punch lands where the player stood at launch, even if they
  // have moved since.
  const Vec3 target = VandrelManager::VPosition();
  Object& end = ArmEnd(isRight);
  // Detached from the arm, the end can fly to a point in the world without being carried along by
  // the boss's animation.
  end.SetParent(parent);
  // With the default duration of 0.5 the shake comes 0.2 seconds after launch. A duration under
  // kShakeLead would make this delay negative.
  AfterRealSeconds(punchDuration - kShakeLead, [this] { PunchHit(); });
  // Both arms share this one tween, so a new punch first stops any that is still in flight.
  BearSpineTweener.Kill();
  BearSpineTweener = Tweens::Move(end, target, punchDuration).SetEase(punchEase);
  BearSpineTweener.OnComplete([this, isRight] { MakeCollider(isRight); });
  end.LookAt(target);
  // The extra turn must come after LookAt, which would otherwise overwrite it.
  end.Rotate(Euler(lookAtBuffer));
}

void BossDog::PunchHit() {
  impulseSource_Big->GenerateImpulse();
  Sound(SoundNumber::HeavyImpact);
}

void BossDog::MakeCollider(bool isRight) {
  Fighter().OnHitEventEnd();
  const Vec3 shoulder = (isRight ? Shoulder_R : Shoulder_L)->Position(), end = ArmEnd(isRight).Position();
  // The box is centred between shoulder and end before it is turned, because LookAt aims from
  // wherever the box stands.
  wayCube->SetPosition((shoulder + end) / 2);
  wayCube->LookAt(end);
  // The length runs along the box's forward axis. An end 40 away from its origin gives a walkway
  // 60 long.
  wayCube->SetLocalScale({kWayWidth, kWayThickness, Distance(end, Origin(isRight).Position()) + kWayOverhang});
  wayCube->SetActive(true);
}

void BossDog::SpineLong_Finish(bool isRight) {
  Sound(SoundNumber::SpineRetract);
  SpineLong_Finish_Only(isRight);
}

void BossDog::SpineLong_Finish_Only(bool isRight) {
  arrowParticle->SetActive(false);
  wayCube->SetActive(false);
  Object& end = ArmEnd(isRight);
  const Object& origin = Origin(isRight);
  // The origin's local position and angles are the goal of the tweens below, so the end must first
  // share the origin's parent. Under any other parent the same numbers would mean another place.
  end.SetParent(origin.Parent());
  Tweens::LocalMove(end, origin.LocalPosition(), backDuration).SetEase(punchEase);
  Tweens::LocalRotate(end, origin.LocalEulerAngles(), backDuration).SetEase(punchEase);
}

void BossDog::ReturnArms() {
  // Stopped first, so that it does not go on pulling the end outwards against the tweens that
  // bring it home.
  BearSpineTweener.Kill();
  SpineLong_Finish_Only(true);
  SpineLong_Finish_Only(false);
}

// Called by a part as it breaks. The sheep knocks the boss down, the dog ends it, and a car opens
// the way to tearing off its arm.
void BossDog::HitBoxDestroyed(BossDogHitType hitType) {
  Fighter().OnHitEventEnd();
  if (hitType == BossDogHitType::Sheep) SetState("Down");
  if (hitType == BossDogHitType::Dog) EnemyController().Die(false);
  if (hitType == BossDogHitType::PoliceCarR || hitType == BossDogHitType::PoliceCarL) {
    const bool isRight = hitType == BossDogHitType::PoliceCarR;
    Arm(isRight) = ArmSTATE::CarBroken;
    Switch& plate = isRight ? *switch_R : *switch_L;
    plate.IsEnabled = true;
    plate.Press(false);
  }
}

void BossDog::OnSwitchPressed(bool isRight) {
  // A press while the car is whole, or after the arm has gone, does nothing, so an arm is torn off
  // and its damage dealt only once.
  if (Arm(isRight) != ArmSTATE::CarBroken) return;
  Arm(isRight) = ArmSTATE::ArmBroken;
  (isRight ? DogShoulder_R : DogShoulder_L)->SetActive(false);
  DogSounds()._DogVoicePlay(kTornVoice);
  Sound(SoundNumber::ArmBreak);
  Object& bear = isRight ? *BearRagdoll_R : *BearRagdoll_L;
  // Moved out of the boss before it is shown, so the torn arm lies on its own and does not follow
  // the boss.
  bear.SetParent(SpawnParentManager::Instance()->DiedBodies);
  bear.SetActive(true);
  // This arm is already marked as broken, so the test succeeds on the second arm, whichever side
  // goes first. The giant's dog is then swapped for the one that fights alone.
  if (BothArmBroken()) {
    SetState("Dead");
    BGMManager::PlayBGM(DisasterLevel::E);
    DogHead->SetActive(false);
    dogOnly->SetActive(true);
  } else {
    object.Get<Animator>()->SetTrigger("D_Hit");
  }
  // One of the five shares of the boss's health: two cars, two arms and the dog at 20 each make
  // 100.
  EnemyController().GetDamage(kTornArmDamage);
}

void BossDog::OnMessage(std::string_view method, std::string_view) {
  if (method == "_SpineLong_Start_R" || method == "_SpineLong_Start_L") {
    // The last letter of the event picks the arm: "_SpineLong_Start_R" gives true for the right,
    // and the one ending in L gives false.
    SpineLong_Start(method.ends_with('R'));
  } else if (method == "_SpineLong_Finish_R" || method == "_SpineLong_Finish_L") {
    SpineLong_Finish(method.ends_with('R'));
  } else if (method == "_BothArmPunch_Start") {
    Fighter().OnHitEventStart(static_cast<int>(HitType::HEAD));
    bothArmEffect->Play();
  } else if (method == "_BothArmPunch_Finish") {
    Fighter().OnHitEventEnd();
  } else if (method == "_FootAttack") {
    footEffect->Play();
    Sound(SoundNumber::Stomp);
  } else if (method == "_ImpulseSmall") {
    impulseSource_Small->GenerateImpulse();
    SoundManager::PlaySound_PitchRandom_Soft(SoundNumber::HeavyImpact, kPitchSpread);
  } else if (method == "_ImpulseBig") {
    PunchHit();
  } else if (method == "_ArrowActivate") {
    arrowParticle->SetActive(true);
  } else if (method == "_DogStart") {
    // Marks the end of its entrance, which needs nothing done.
  }
}

}  // namespace vandrel
