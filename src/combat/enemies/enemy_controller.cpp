/*
 * Takes an enemy from its first hit to its death. A hit is adjusted, divided by Durability and
 * taken from HP, and then leads either to a reaction or to Die, which reports the death and leaves
 * a limp body. Tumbling and being grabbed share the puppet's limp state. Getting up happens later,
 * through timers and a routine, so those steps look at HP, Grabbed and the puppet again before
 * they act.
 */
#include "combat/enemies/enemy_controller.h"

#include "combat/boss_hp_manager.h"
#include "combat/bosses/boss_deer_manager.h"
#include "combat/enemies/character_distance_checker.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "combat/health_bar_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/data_asset_manager.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/sound_manager.h"
#include "packages/graph/behaviour_graph.h"
#include "packages/puppet/puppet.h"
#include "player/v_checkers.h"
#include "player/v_input_manager.h"
#include "player/v_rider.h"
#include "player/vandrel_manager.h"
#include "vehicles/car_path.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/space_manager.h"
#include "world/steam_achievements.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

/// Percentages by which a voice's pitch varies.
constexpr float kHurtPitchSpread = 5, kDeathPitchSpread = 10;
constexpr float kVibrationSeconds = 0.1f;
/// A lesser hit in the space battle goes without a cry.
constexpr float kSpaceCryDamage = 10;
/// With this much left, the future deer stands up.
constexpr float kDeerStandHP = 50;
/// How far from its body a fallen enemy may stand up.
constexpr float kGetUpRange = 10;

// An enemy without voices in its table row stays silent, and nothing is picked from an empty list.
void PlayVoice(const std::vector<ResourceRef<AudioClip>>& voices, float pitchSpread) {
  if (!voices.empty()) SoundManager::PlaySound_PitchRandom(Random().Pick(voices), pitchSpread);
}

}  // namespace

const Enemy& EnemyController::enemy() const { return DataAssetManager::EnemyData().EnemyList[enemyType]; }

void EnemyController::OnWake() {
  if (!destroyObject) destroyObject = object;
  if (!HPBarAndRagdollPosition) HPBarAndRagdollPosition = object;
}

// A standing puppet is switched off here until BeRagdoll enables it. One that is already limp
// keeps its state, so an enemy can start lying down.
void EnemyController::OnStart() {
  Durability = enemy().Durability;
  characterDistanceChecker = object.Get<CharacterDistanceChecker>();
  if (!puppet || puppet->IsLimp()) return;
  puppet->SetMode(PuppetMode::Kinematic);
  puppet->SetEnabled(false);
}

bool EnemyController::CheckFutureDeer() const {
  return enemyType == EnemyType::Deer_Future && EraManager::CurrentEra() != EraType::Space;
}

// The match is exact: for the future deer 200 counts as 70 and 40 as 150, while 41 stays 41.
float EnemyController::CheckDamage(float damage) const {
  if (!CheckFutureDeer()) return damage;
  return damage == 200 ? 70 : damage == 40 ? 150 : damage;
}

// The order of the checks decides who notices a hit. An invincible enemy only shows a 0; a dead
// one still raises Attacked and moves the graph but loses nothing more. For a living one with
// Durability 2, a hit of 40 takes 20 HP, so 100 becomes 80.
void EnemyController::GetDamage(float damage) {
  damage = CheckDamage(damage);
  if (isInvincible) return ShowHealth(0);
  Attacked();
  if (graph) graph->GoTo("Attacked");
  if (HP <= 0) return;
  if (damage == 0) return ShowHealth(0);
  // Kills outright, which also keeps the division below from a zero or negative Durability.
  if (Durability <= 0) return Die(true);

  HP -= damage / Durability;
  // Die sets HP to exactly 0, so the deer check below reports 0 and not a negative rest.
  // ReactToHit gets the damage before the division, and that is the number shown.
  HP <= 0 ? Die(true) : ReactToHit(damage);
  if (isBoss) BossHPManager::DisplayHealthBar(static_cast<int>(HP), enemyType);
  FinishPushing();
  BossDeerCheck();
}

// The time is shared by all attacks that have an interval: after a hit at 10.0, one with interval
// 0.5 is refused at 10.3 and accepted at 10.5. An interval of 0 neither checks nor moves that
// time. True means only that the hit passed this test, so an invincible or dead enemy answers it
// too.
bool EnemyController::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
  if (damageInterval > 0) {
    if (Time::Now() - lastDamagedTime < damageInterval) return false;
    lastDamagedTime = Time::Now();
  }
  GetDamage(damage);
  // Comes after the damage, so a deadly blow also throws an enemy with a puppet; GetUp later
  // refuses because HP is 0.
  if (activateRagdoll) Tumble();
  const auto player = VandrelManager::Instance();
  if (enemy().IsPolice && player && player->VEnemyChecker) player->VEnemyChecker->EnemyIn();
  return true;
}

void EnemyController::ShowHealth(float damage) const {
  HealthBarManager::DisplayHealthBar(*HPBarAndRagdollPosition, static_cast<int>(HP), damage);
}

void EnemyController::ReactToHit(float damage) {
  VInputManager::Vibrate(0, 0.5f, kVibrationSeconds);
  if (animator) animator->SetTrigger("Hit");
  Voice_Damaged();
  if (damage > kSpaceCryDamage && SpaceManager::Instance()) SpaceManager::Instance()->YouDamagedVoicePlay();
  // A boss and the future deer show their HP elsewhere, through BossHPManager and BossDeerManager.
  if (!isBoss && !CheckFutureDeer()) ShowHealth(damage);
}

void EnemyController::Voice_Damaged() const { PlayVoice(enemy().Voices_Damaged, kHurtPitchSpread); }

// Runs after each hit that took HP. The manager gets HP cut to a whole number, but the tests use
// the exact value: 50.5 is reported as 50 and does not yet stand up. Every hit at or below the
// limit asks for the stand timeline again, and the last one asks for both timelines.
void EnemyController::BossDeerCheck() const {
  if (!CheckFutureDeer()) return;
  const auto fight = BossDeerManager::Instance();
  if (!fight) return;
  fight->ChangedHP(static_cast<int>(HP), isBoss);
  if (HP <= kDeerStandHP) fight->PlayTimeline_Stand();
  if (HP <= 0) fight->PlayTimeline_End();
}

void EnemyController::BossDeerDie() const {
  if (graph) graph->GoTo("Die");
}

void EnemyController::Die(bool thrillUp) {
  if (isDead) return;
  VInputManager::Vibrate(1, 1, kVibrationSeconds);
  HP = 0;
  // The future deer leaves here with isDead still false: it raises no Died, gives no reward and
  // leaves no body, and its graph's "Die" state takes over.
  if (enemyType == EnemyType::Deer_Future) return BossDeerDie();

  // Set before Died is raised, so a listener that calls Die again returns at once.
  isDead = true;
  ShowHealth(HealthBarManager::kNoNumber);
  HealthBarManager::DisplayHealthBar(object, 0, HealthBarManager::kNoNumber);
  Died();
  // A death in the space battle skips thrill, achievements and the police check, and is replaced
  // by the table's body even if there is a puppet.
  if (EraManager::CurrentEra() == EraType::Space) {
    if (const auto space = SpaceManager::Instance()) {
      enemyType == EnemyType::You_Sheep ? space->YouDamagedVoicePlay() : space->YouDieVoicePlay();
    }
    return SpawnRagdoll();
  }
  ReportDeath(thrillUp);
  // Must come before the body goes limp or is replaced, since a cooked cow leaves a burger
  // instead.
  if (DragonCheck()) return;
  puppet ? BeRagdoll() : SpawnRagdoll();
  CarCheck();
}

void EnemyController::ReportDeath(bool thrillUp) const {
  if (const auto enemies = EnemyManager::Instance()) {
    enemies->DiePoliceCheck(enemyType);
    if (enemyType == EnemyType::DLC_Dolphin) enemies->DieDLCCheck();
  }
  const auto thrill = ThrillManager::Instance();
  // Thrill grows with Durability, so a tougher enemy is worth more.
  if (thrill && thrillUp && !isBoss && !IsDLCAnimal()) thrill->AddThrill(Durability + ThrillManager::kBaseThrill);
  if (isBoss) {
    BossHPManager::HideHealthBar();
    BGMManager::PlayBGM_KOALA_DIED();
  }
  PlayVoice(enemy().Voices_Dead, kDeathPitchSpread);
  DieAchievementsCheck();
}

void EnemyController::DieAchievementsCheck() const {
  switch (enemyType) {
    case EnemyType::Koala_Big:
    case EnemyType::Koala_Big_Future:
    case EnemyType::Koala_Big_Future_Mini:
      return SteamAchievements::Unlock(ACHVType::Like_a_Truck);
    case EnemyType::BigSaru:
      return SteamAchievements::Unlock(ACHVType::Big_Time_Monkey);
    case EnemyType::Sheep:
      return SteamAchievements::CountSheep();
    default:
      return;
  }
}

// The burger takes the place of the body and the scale of the cow. Without a burger template the
// cow is still counted and hidden. It is deactivated, not destroyed, and the true answer makes Die
// stop there.
bool EnemyController::DragonCheck() {
  if (enemyType != EnemyType::Cow_Big && enemyType != EnemyType::Cow_Big_Future) return false;
  const auto player = VandrelManager::Instance();
  if (!player || !player->VRiderScript || !player->VRiderScript->IsRidingDragon()) return false;
  if (const Template& burger = DataAssetManager::EffectData().EffectList[EffectType::Burger].ParticleObject) {
    burger.Instantiate({HPBarAndRagdollPosition->Position(), Quat()}).SetLocalScale(object.LocalScale());
  }
  SteamAchievements::CountBeef();
  destroyObject->SetActive(false);
  return true;
}

// Without a template in the table nothing is destroyed, and the enemy's object stays where it is.
// The new body is placed and registered first, because its position is read from objects that may
// go with DestroyThis.
void EnemyController::SpawnRagdoll() {
  const Template& dead = enemy().DeadRagdoll;
  if (!dead) return;
  Object& body = dead.Instantiate({HPBarAndRagdollPosition->Position(), HPBarAndRagdollPosition->Rotation()});
  if (const auto enemies = EnemyManager::Instance()) enemies->EnemyDied(body);
  DestroyThis();
}

void EnemyController::CarCheck() const {
  if (const auto path = object.Get<CarPath>()) path->Stop();
}

void EnemyController::DestroyThis() { destroyObject->Destroy(); }

bool EnemyController::IsDLCAnimal() const {
  return enemyType == EnemyType::DLC_Penguin || enemyType == EnemyType::DLC_Shark ||
         enemyType == EnemyType::DLC_Dolphin;
}

void EnemyController::Tumble() {
  // A limp body can lie away from its object, so the direction is then measured from the pelvis.
  const Vec3 from = puppet && puppet->IsLimp() ? puppet->Pelvis().Position() : object.Position();
  Tumble(from - VandrelManager::VPosition());
}

// Both waits count from this call: with waitToRevive at 3, getting up is tried 3 seconds after the
// tumble began, not after the throw. Without a puppet BeRagdoll does nothing, and BlowOff pushes
// the object's own rigid body.
void EnemyController::Tumble(Vec3 direction) {
  if (!isTumbleEnabled) return;
  BeRagdoll();
  After(waitToBlowOff, [this, direction] { BlowOff(direction); });
  if (waitToRevive > 0) After(waitToRevive, [this] { GetUp(); });
}

void EnemyController::BeRagdoll() {
  if (!puppet) return;
  Log("BeRagdoll!!");
  // Read before the state changes, so LimpChanged is raised only on going from standing to limp,
  // even when a grab and a tumble follow each other.
  const bool wasLimp = puppet->IsLimp();
  puppet->SetEnabled(true);
  puppet->SetState(PuppetState::Dead);
  puppet->SetMode(PuppetMode::Active);
  FinishPushing();
  if (!wasLimp) LimpChanged(true);
}

void EnemyController::BlowOff(Vec3 direction) {
  const Ref<RigidBody> body = puppet ? Ref(puppet->Pelvis()) : object.Get<RigidBody>();
  if (!body) return;
  const float force = DataAssetManager::Constant().FORCE_MEDIUM;
  // The flat part is at most 1 long and the upward part is 1, which gives the 45 degrees. A level
  // direction (1, 0, 0) becomes about (0.71, 0.71, 0) times the force; a steeper one goes higher.
  body->AddForce(Normalized(Flat(Normalized(direction)) + kUp) * force, ForceMode::VelocityChange);
  body->AddTorque(kOne * force, ForceMode::VelocityChange);
}

// May be called by a timer from an earlier tumble. A held enemy stays limp, and its release starts
// a new tumble with a new timer.
void EnemyController::GetUp() {
  if (Grabbed || !object.IsActive()) return;
  if (HP <= 0) return Log("もう死んでいる");
  Run(BeNotRagdoll());
}

// Keeps the walker stopped while the body lies, and looks once a frame for ground near the pelvis.
// Death, a grab or standing up by other means ends the wait without a warp.
Routine EnemyController::BeNotRagdoll() {
  if (!puppet || !puppet->IsLimp()) co_return;
  const auto walker = AgentController();
  if (!walker || !walker->agent) {
    Log("AgentController ない");
    StandUp();
    co_return;
  }
  Log("Nav Stop");
  walker->Stop();
  // Keeps the agent from moving the object during the wait, and remembers whether it did so
  // before.
  const bool wasMovingObject = std::exchange(walker->agent->updatePosition, false);
  const auto isStillDown = [this] { return HP > 0 && !Grabbed && puppet->IsLimp(); };
  std::optional<Vec3> ground;
  while (isStillDown() && !(ground = NavMesh::SamplePosition(puppet->Pelvis().Position(), kGetUpRange))) {
    co_await NextFrame();
  }
  Log("Nav Resume");
  walker->Resume();
  // Only ever switches the flag on. If two of these routines overlap, the second one has saved
  // false, and this does not undo what the first restored.
  walker->agent->updatePosition |= wasMovingObject;
  // Tested only after the walker has resumed, so an abandoned wait does not leave it stopped.
  if (!ground) co_return;
  // The object is brought to the body before the puppet comes alive; otherwise it would stand up
  // where the object was left.
  walker->Warp(*ground);
  StandUp();
  // StandUp leaves the puppet in Active mode; it returns to Kinematic after this short wait.
  After(waitToBlowOff, [this] { puppet->SetMode(PuppetMode::Kinematic); });
}

void EnemyController::StandUp() {
  puppet->SetMode(PuppetMode::Active);
  puppet->SetState(PuppetState::Alive);
  LimpChanged(false);
}

// Setting Grabbed also ends a BeNotRagdoll that is still waiting for ground.
void EnemyController::GrabbedStart() {
  Grabbed = true;
  Voice_Damaged();
  BeRagdoll();
  if (characterDistanceChecker) characterDistanceChecker->SetEnabled(false);
}

void EnemyController::GrabbedFinish() {
  Grabbed = false;
  Voice_Damaged();
  // Grabbed is already false here, so the GetUp that this schedules can go through. With
  // waitToRevive at 0 the released enemy stays down.
  Tumble();
  if (characterDistanceChecker) characterDistanceChecker->SetEnabled(true);
}

void EnemyController::ModeChange(AgentMode agentMode) {
  // Pushing ends even if the enemy is dead or has no agent and the mode stays as it was.
  FinishPushing();
  const auto agent = EnemyAgentController();
  if (HP <= 0 || !agent) return;
  agent->SetAgentMode(agentMode);
  if (graph) graph->GoTo("AgentTransition");
}

void EnemyController::SetIsPushing(bool value) {
  if (animator) animator->SetBool("Push", value);
  _IsPushing = value;
}

void EnemyController::FinishPushing() {
  // Without this, an enemy that is not pushing would be cut loose from whatever parent it has.
  if (!_IsPushing) return;
  object.SetParent(nullptr);
  SetIsPushing(false);
}

// Looks on the graph's object, which need not be this one. Only a found controller is kept, so a
// failed search is repeated at the next call.
Ref<AgentController> EnemyController::AgentController() {
  if (!_AgentController && graph) _AgentController = graph->object.Get<vandrel::AgentController>();
  return _AgentController;
}

Ref<EnemyAgentController> EnemyController::EnemyAgentController() {
  return AgentController().As<vandrel::EnemyAgentController>();
}

}  // namespace vandrel
