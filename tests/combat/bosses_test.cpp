/*
 * Plays the boss fights in a real scene and judges them by what can be observed: health, graph
 * states, positions and spawned objects. A test spawns its boss from a template or builds a small
 * object, acts on it, and lets game time pass with Wait, RunFrame or WaitUntil before it checks.
 * DogBoss builds on the common fixture and has its dog ready before the test body runs. Where a
 * boss chooses its own moment, the tests wait for a named state with a time limit.
 */
#include "combat/bosses/boss_deer.h"
#include "combat/bosses/boss_deer_gate.h"
#include "combat/bosses/boss_dog.h"
#include "combat/bosses/boss_dog_only.h"
#include "combat/bosses/boss_dog_parts.h"
#include "combat/bosses/koala_beam.h"
#include "combat/bosses/sheep_missile.h"
#include "combat/bosses/sheep_muscle.h"
#include "combat/effects/effect_components.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_hit_box.h"
#include "combat/enemies/states/show_states.h"
#include "combat/item_drop_manager.h"
#include "content/actors/bosses/boss_dog_actor.h"
#include "engine/animation/animator.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "framework/props/auto_rotate.h"
#include "framework/scene_managers.h"
#include "packages/graph/agent_states.h"
#include "packages/graph/behaviour_graph.h"
#include "play/play_through.h"
#include "player/equipment/v_equip_changer.h"
#include "player/v_hitbox.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/zones/switch.h"

namespace vandrel {
namespace {

class Bosses : public testing::Test {
 protected:
  /// Far from the player, and started.
  Object& Spawn(const char* path, Vec3 where = {40, 0, 40}) {
    Object& object = Template::At(path).Instantiate({where});
    // Half a second of play lets the new object start and settle before a test touches it.
    game.Wait(0.5);
    return object;
  }

  /// The big monkey, near the player, hit the three times after which it fights.
  Object& ProvokedMonkey() {
    // Five metres away, so that the monkey need not walk far before it can use its moves.
    Object& saru = Spawn("Prefabs/Enemies/BigSaru", VandrelManager::VPosition() + Vec3(0, 0, 5));
    EnemyHitBox& hitBox = *saru.GetInChildren<EnemyHitBox>();
    for (int blow = 0; blow < 3; ++blow) {
      hitBox.GetDamage(1, false);
      game.Wait(0.1);
    }
    return saru;
  }

  // GoogleTest builds a new fixture for each test, so saves, eras and spawned objects set up
  // through one game object are not meant to be relied on in another test.
  PlayThrough game{{.scene = "Test/Battlefield"}};
};

class DogBoss : public Bosses {
 protected:
  // Searches from the dog's parent, as parts may sit beside the dog, and includes inactive ones,
  // as some are hidden until a later phase. The callers use the result unchecked, so a missing
  // part would crash the test.
  Ref<BossDogHitBox> Part(BossDogHitType type) {
    for (const Ref<BossDogHitBox>& part : dog.object.Parent()->GetAllInChildren<BossDogHitBox>(Inactive::Include)) {
      if (part->hitType == type) return part;
    }
    return nullptr;
  }
  float BossHP() { return dog.EnemyController().HP; }

  // The base fixture is built first, so the scene already runs when this spawns the dog. Spawn's
  // wait is over too before the reference is taken.
  BossDog& dog = *Spawn("Prefabs/Enemies/BossDog").GetInChildren<BossDog>();
};

TEST_F(DogBoss, ACarPassesAFifthOfEachHitToTheBossUpToItsCap) {
  const Ref<BossDogHitBox> car = Part(BossDogHitType::PoliceCarR);
  // The car has already passed on 18 of the 20 it may. The hit below takes 25 off the car, a fifth
  // of which is 5, but only 2 fit under the cap: the boss goes from 100 to 98.
  car->damagedPer = 18;
  // A share of 5: the car takes it all, the boss only the 2 left of its cap.
  car->GetDamage(5 * 5 * car->Durability);
  EXPECT_FLOAT_EQ(BossHP(), 98);
  EXPECT_FLOAT_EQ(car->HP, 75);
  car->GetDamage(10);
  EXPECT_FLOAT_EQ(car->HP, 75) << "past its cap a car ignores hits";
  EXPECT_FLOAT_EQ(BossHP(), 98);
}

TEST_F(DogBoss, AnArmComesOffOnlyOnceItsCarIsBrokenAndThenTheDogFightsAlone) {
  // The argument picks the side: true is the right arm, false the left.
  dog.OnSwitchPressed(true);
  EXPECT_EQ(dog.ArmSTATE_R, BossDog::ArmSTATE::Normal) << "a switch pressed too soon does nothing";
  EXPECT_FALSE(dog.switch_R->IsEnabled);
  EXPECT_FLOAT_EQ(BossHP(), 100);

  for (const BossDogHitType type : {BossDogHitType::PoliceCarR, BossDogHitType::PoliceCarL}) {
    const Ref<BossDogHitBox> car = Part(type);
    // Damage is divided by Durability, so this product takes exactly the health that is left and
    // breaks the car in one blow.
    car->GetDamage(car->HP * car->Durability);
  }
  EXPECT_EQ(dog.ArmSTATE_R, BossDog::ArmSTATE::CarBroken);
  EXPECT_TRUE(dog.switch_R->IsEnabled);
  // Each broken car costs the boss its full share of 20, so two of them bring it from 100 to 60.
  EXPECT_NEAR(BossHP(), 60, 1e-3f);

  dog.OnSwitchPressed(true);
  // The second press must not charge for the arm again: one arm takes the boss from 60 to 40, and
  // a repeat would show up as a lower number.
  dog.OnSwitchPressed(true);
  EXPECT_EQ(dog.ArmSTATE_R, BossDog::ArmSTATE::ArmBroken);
  EXPECT_FALSE(dog.DogShoulder_R->IsActive());
  EXPECT_TRUE(dog.BearRagdoll_R->IsActive());
  EXPECT_NEAR(BossHP(), 40, 1e-3f) << "twice is once";
  EXPECT_FALSE(dog.dogOnly->IsActive());

  dog.OnSwitchPressed(false);
  EXPECT_TRUE(dog.BothArmBroken());
  // The graph of the large body ends here, but the fight goes on: dogOnly takes over with a hit
  // box of its own, and the boss's health is used up only through that one.
  EXPECT_EQ(dog.Graph().CurrentState(), "Dead");
  EXPECT_FALSE(dog.DogHead->IsActive());
  EXPECT_TRUE(dog.dogOnly->IsActive());
  const Ref<BossDogHitBox> sheep = Part(BossDogHitType::Sheep);
  sheep->GetDamage(50);
  EXPECT_FLOAT_EQ(sheep->HP, 100) << "the sheep ignores all hits once both arms are gone";

  const Ref<AutoRotate> spin = dog.dogOnly->Get<BossDogOnly>()->autoRotate;
  EXPECT_FALSE(spin->Enabled());
  // The extra tenth of a second keeps the check clear of the frame in which the delay runs out.
  game.Wait(BossDogOnly::kSpinDelay + 0.1);
  EXPECT_TRUE(spin->Enabled()) << "it spins after 3 s";
  const Ref<BossDogHitBox> alone = dog.dogOnly->GetInChildren<BossDogHitBox>();
  alone->GetDamage(alone->HP * alone->Durability);
  EXPECT_LE(BossHP(), 0);
  EXPECT_FALSE(spin->Enabled());
  game.Wait(1.5);
  EXPECT_FALSE(dog.dogOnly->IsActive()) << "it falls and leaves its body";
}

TEST_F(DogBoss, TheSheepKnocksTheBossDownEachTimeItBreaksWhichItCanAgainAfterThreeSeconds) {
  const Ref<BossDogHitBox> sheep = Part(BossDogHitType::Sheep);
  // The second round shows that the recovery is complete: the sheep must have its full health back
  // and be breakable again, not just look restored.
  for (int time = 0; time < 2; ++time) {
    sheep->GetDamage(100);
    EXPECT_EQ(dog.Graph().CurrentState(), "Down") << time;
    EXPECT_FLOAT_EQ(BossHP(), 100) << "nothing reaches the boss";
    EXPECT_FALSE(sheep->canDestroy);
    game.Wait(sheep->waitNextTime + 0.1);
    EXPECT_TRUE(sheep->canDestroy);
    EXPECT_EQ(sheep->HP, 100);
  }
}

TEST_F(DogBoss, AFistThatFliesOutStretchesItsForearmAllTheWay) {
  Object& fist = *dog.BearSpine_R;
  const Object& forearm = *fist.Parent()->FindChild("Bear");
  // Taken off the arm, the fist no longer follows it, so the forearm has to bridge the gap by
  // itself.
  fist.SetParent(dog.object.Parent());
  fist.SetPosition(dog.object.Position() + Vec3(-4, 1, 20));
  game.RunFrame();
  const Vec3 elbow = forearm.Parent()->Position();
  // The bear lies along its -y, from its elbow to beyond its paw.
  const Vec3 reach = forearm.TransformPoint(kDown * forearm.Get<MeshRenderer>()->mesh->bounds.Size().y) - elbow;
  EXPECT_LT(Angle(reach, fist.Position() - elbow), 8);
  EXPECT_GT(Length(reach), Distance(fist.Position(), elbow) * 0.95f);
}

TEST_F(DogBoss, ItWaitsOnlyOnceThePlayerIsStrictlyBeyondItsReachAndComesBackStrictlyWithin) {
  // Measured once and reused. No frame runs between the checks, so dog and player stay where they
  // are and only the thresholds move around this distance, first exactly on it and then 0.1 to the
  // side.
  const float away = Distance(dog.object.Position(), VandrelManager::VPosition());
  dog.distance_Far = away;
  dog.DistanceCheck();
  EXPECT_FALSE(dog.isIdleFar);
  dog.distance_Far = away - 0.1f;
  dog.DistanceCheck();
  EXPECT_TRUE(dog.isIdleFar);
  EXPECT_EQ(dog.Graph().CurrentState(), "Idle Far");
  // Being far ends by the near threshold, not the far one, so a player who hovers around one
  // distance does not flip the state back and forth.
  dog.distance_Near = away;
  dog.DistanceCheck();
  EXPECT_TRUE(dog.isIdleFar);
  dog.distance_Near = away + 0.1f;
  dog.DistanceCheck();
  EXPECT_FALSE(dog.isIdleFar);
  EXPECT_EQ(dog.Graph().CurrentState(), "Idle");
}

TEST_F(Bosses, TheDeersGateIsOpenOnceTheFutureReachedLevelAAndTheHologramStandsInItsPlaceUntilThen) {
  auto& gate = Object::Create("Gate").Add<BossDeerGate>();
  gate.gateObject = Object::Create("Way in");
  gate.dogHolo = Object::Create("Hologram");
  game.RunFrame();
  EXPECT_FALSE(gate.gateObject->IsActive());
  EXPECT_TRUE(gate.dogHolo->IsActive());
  gate.GateActive(true);
  EXPECT_TRUE(gate.gateObject->IsActive());
  EXPECT_FALSE(gate.dogHolo->IsActive());

  // Saved before the second gate is created, as a gate settles its state when it starts. That gate
  // has no hologram, which must do no harm.
  game.Do("save ReachedLV_A_Future true");
  auto& opened = Object::Create("Opened").Add<BossDeerGate>();
  opened.gateObject = Object::Create("Way in");
  game.RunFrame();
  EXPECT_TRUE(opened.gateObject->IsActive());
}

TEST_F(Bosses, TheHologramNeverBreaksButSpinsFasterWithEachHit) {
  auto& holo = *AddDogHologram(Object::Create("Gate"), {10, 0, 10}).Get<BossDogHolo>();
  game.Wait(0.1);
  const Vec3 speed = holo.autoRotate->RotationSpeed;
  holo.GetDamage(500);
  holo.GetDamage(1);
  EXPECT_EQ(holo.HP, 100);
  // Two hits add two steps of speed, although one did 500 damage and the other 1: the count
  // matters, not the strength.
  EXPECT_EQ(holo.autoRotate->RotationSpeed, speed + 2.f * holo.addRotateSpeed);
}

TEST_F(Bosses, TheMuscleSheepSummonsUntilThereIsACrowdAndFiresItsMissilesTogether) {
  auto& muscle = *Spawn("Prefabs/Enemies/SheepMuscle").Get<SheepMuscle>();
  EnemyManager& enemies = *EnemyManager::Instance();
  // Set by hand instead of spawning a crowd. A summons at 14 still adds three sheep, while at 17
  // both kinds of summons add none.
  enemies.EnemyCount = 14;
  muscle._SheepSpawn2();
  EXPECT_EQ(enemies.EnemyCount, 17);
  muscle._SheepSpawn2();
  muscle._SheepSpawn();
  EXPECT_EQ(enemies.EnemyCount, 17);

  const size_t racks = muscle.SpawnPositions.size();
  // One more than there are racks, so the last missile has to start again at the first rack.
  for (size_t i = 0; i <= racks; ++i) muscle._SheepMissileSpawn();
  ASSERT_EQ(muscle.SheepMissiles.size(), racks + 1);
  EXPECT_EQ(muscle.SheepMissiles.front()->object.Position(), muscle.SpawnPositions[0]->Position());
  EXPECT_EQ(muscle.SheepMissiles.back()->object.Position(), muscle.SpawnPositions[0]->Position()) << "they wrap";
  // A copy, since the launch empties the list and the missiles must still be checked afterwards.
  const Refs<SheepMissile> launched = muscle.SheepMissiles;
  muscle._SheepMissileGo();
  EXPECT_TRUE(muscle.SheepMissiles.empty());
  for (const Ref<SheepMissile>& missile : launched) EXPECT_TRUE(missile->IsActive);
  // A launch with nothing loaded must not carry over to the missile that is made next.
  muscle._SheepMissileGo();
  muscle._SheepMissileSpawn();
  EXPECT_FALSE(muscle.SheepMissiles.back()->IsActive) << "the next wait for the next launch";
}

TEST_F(Bosses, AMissileHomesInKeepsItsHeadingWhereItHasNoAngleToTurnAndFliesOnWithoutEnd) {
  const Vec3 player = VandrelManager::Instance()->VHitboxScript->object.Position();
  Object& aimed =
      Template::At("Prefabs/Enemies/SheepMissile")
          .Instantiate({player + kForward * 30, LookRotation(kBack), SpawnParentManager::Instance()->Enemies});
  auto& missile = *aimed.Get<SheepMissile>();
  // Without noise the flight is a straight line, so after one second the missile should be its
  // speed closer to the player than the 30 metres it started from.
  missile.noise = {};
  missile.IsActive = true;
  game.Wait(1);
  const Vec3 position = aimed.Position();
  EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(aimed.Rotation().w));
  EXPECT_NEAR(Distance(position, player + kForward * (30 - missile.speed)), 0, 0.2f);

  // One that is where it aims has no angle to turn through, and keeps its heading.
  auto& arrived =
      *Template::At("Prefabs/Enemies/SheepMissile").Instantiate({Vec3(0, 50, 0), Euler(0, 90, 0)}).Get<SheepMissile>();
  arrived.noise = {};
  arrived.target = Object::Create("Aim");
  // The aim is the missile's own position, so the direction to it has no length. Turning toward it
  // must not produce an invalid rotation; a yaw of 90 degrees has to go on facing right.
  arrived.target->SetPosition({0, 50, 0});
  game.Wait(0.2);
  EXPECT_LT(Angle(arrived.object.Forward(), kRight), 0.01f);

  auto& endless = *Template::At("Prefabs/Enemies/SheepMissile").Instantiate({Vec3(0, 300, 0)}).Get<SheepMissile>();
  endless.IsActive = true;
  endless.lifeTime = SheepMissile::kEndless;
  game.Wait(15);
  EXPECT_TRUE(endless.object.IsActive()) << "an endless missile outlives the usual life";

  auto& shortLived = *Template::At("Prefabs/Enemies/SheepMissile").Instantiate({Vec3(0, 30, 60)}).Get<SheepMissile>();
  shortLived.IsActive = true;
  shortLived.lifeTime = 0.5f;
  // The reference turns false once the object is destroyed, so it can be tested after the missile
  // itself is gone.
  const Ref<Object> gone = shortLived.object;
  game.Wait(1);
  EXPECT_FALSE(gone);
}

TEST_F(Bosses, AKoalaBeamAimsBehindThePlayerAndClosesInUnlessItKeepsItsOwnDirection) {
  // The beam's object may be inactive until it fires, so the search includes those.
  Object& muzzle = Spawn("Prefabs/Enemies/Koala_Big").GetInChildren<KoalaBeam>(Inactive::Include)->object;
  KoalaBeam& beam = *muzzle.Get<KoalaBeam>();
  beam.SetEnabled(true);
  const Object& player = VandrelManager::Instance()->VHitboxScript->object;
  beam.isLookDeer = false;
  const Quat before = muzzle.LocalRotation();
  beam.BeamStart();
  EXPECT_NEAR(Distance(beam.targetObj->Position(), player.Position() - player.Forward() * 5), 0, 1e-3f);
  game.Wait(0.5);
  // Compared exactly, not within a tolerance: with isLookDeer off, nothing may touch the rotation
  // at all.
  EXPECT_EQ(muzzle.LocalRotation(), before);
  beam.BeamFinish();
  EXPECT_FALSE(beam.isStarted);

  beam.isLookDeer = true;
  beam.BeamStart();
  const float start = Distance(beam.targetObj->Position(), player.Position());
  game.Wait(1);
  // The aim starts 5 metres behind the player, so within a second it has to be closer than about
  // 3.
  EXPECT_LT(Distance(beam.targetObj->Position(), player.Position()), start * 0.6f);
  beam.BeamFinish();
}

std::string_view GraphState(const Object& enemy) { return enemy.Get<BehaviourGraph>()->CurrentState(); }

// Height is left out, so a tall boss or uneven ground does not change the distance.
float FlatDistanceToPlayer(const Object& enemy) { return Length(Flat(enemy.Position() - VandrelManager::VPosition())); }

void SetEra(EraType era) {
  // A manager is created only when the scene has none, so a second call changes the era on the
  // same one. The tests call this before they spawn the enemy.
  if (!EraManager::Instance()) Object::Create("Era").Add<EraManager>();
  EraManager::Instance()->_CurrentEra = era;
}

TEST_F(Bosses, AFutureKoalaWadesInWhileItFiresItsBeamAndStandsItsGroundInTheOtherEras) {
  for (const EraType era : {EraType::Future, EraType::Normal}) {
    SetEra(era);
    Object& koala = Spawn("Prefabs/Enemies/Koala_Big_Future", {8, 0, 30});
    ASSERT_TRUE(game.WaitUntil([&] { return GraphState(koala) == "Beam strike"; }, 10)) << EnumName(era);
    const float start = FlatDistanceToPlayer(koala);
    game.Wait(2);
    // The state is checked again after the two seconds, so the distance covers the beam alone and
    // not a walk that follows it.
    ASSERT_EQ(GraphState(koala), "Beam strike");
    if (era == EraType::Future) {
      // About 1.2 metres a second over the two seconds.
      EXPECT_NEAR(start - FlatDistanceToPlayer(koala), 2.4f, 0.3f);
    } else {
      EXPECT_NEAR(start - FlatDistanceToPlayer(koala), 0, 0.2f);
    }
    // Removed so that the next era is tested with one koala in the scene.
    koala.Destroy();
  }
}

TEST_F(Bosses, TheMonkeyComesOnToItsMusicAndFightsOnlyAfterTheThirdBlow) {
  SetEra(EraType::Future);
  Object& saru = Spawn("Prefabs/Enemies/BigSaru", {8, 0, 30});
  EXPECT_EQ(GraphState(saru), "Rampage");
  EXPECT_EQ(game.State()["music"].Text(), "Koala");
  // Only its stride brings it on, up to its reach.
  saru.Get<NavAgent>()->speed = 0;
  EXPECT_TRUE(game.WaitUntil([&] { return FlatDistanceToPlayer(saru) < 5.2f; }, 10));
  game.Wait(1);
  const Vec3 reached = saru.Position();
  game.Wait(1);
  // After a second to come to rest, it must hold its place instead of creeping on into the player.
  EXPECT_LT(Distance(saru.Position(), reached), 0.05f);
  EXPECT_GT(FlatDistanceToPlayer(saru), 4);

  EnemyHitBox& hitBox = *saru.GetInChildren<EnemyHitBox>();
  for (int blow = 1; blow <= 3; ++blow) {
    // Checked before each blow, so the state must survive the first two; only after the third may
    // it change.
    EXPECT_EQ(GraphState(saru), "Rampage") << blow;
    hitBox.GetDamage(1, false);
    game.Wait(0.1);
  }
  EXPECT_NE(GraphState(saru), "Rampage") << "it fights";
  EXPECT_NE(game.State()["music"].Text(), "Koala");
}

TEST_F(Bosses, TheMonkeySwipesTwiceAndThenSlamsAlwaysInThatTurn) {
  Object& saru = ProvokedMonkey();
  std::vector<std::string> moves;
  std::string previous;
  game.WaitUntil(
      [&] {
        // Refilled at each check, or the player could die before the five moves have been seen.
        VandrelManager::Instance()->VStatusScript->DeerHP = 100;
        // Copied into a string because previous keeps it beyond this check, and a view does not
        // own its text.
        const std::string state(GraphState(saru));
        // Only a change of state is recorded, so a move that lasts many frames counts once. Two
        // swipes in a row count as two because the graph passes through another state between
        // them.
        if ((state == "Swipe" || state == "Slam") && state != previous) moves.push_back(state);
        previous = state;
        return moves.size() == 5;
      },
      25);
  EXPECT_EQ(moves, (std::vector<std::string>{"Swipe", "Swipe", "Slam", "Swipe", "Swipe"}));
}

TEST_F(Bosses, AGiantKoalasSwatRaisesDustWhereItsPawComesDown) {
  Object& koala = Spawn("Prefabs/Enemies/Koala_Big", VandrelManager::VPosition() + Vec3(0, 0, 6));
  // Entry 0 is the effect taken as the swat's dust; a change in the order of the effects would
  // break this test.
  const ParticleSystem& dust = *koala.GetInChildren<AnimationEventEffectsOpt>()->Effects.at(0).Effect;
  ASSERT_TRUE(game.WaitUntil([&] { return GraphState(koala) == "Swat"; }, 10));
  EXPECT_FALSE(dust.IsAlive()) << "not while it winds up";
  ASSERT_TRUE(game.WaitUntil([&] { return GraphState(koala) == "Swat strike"; }, 2));
  EXPECT_TRUE(game.WaitUntil([&] { return dust.IsAlive(); }, 0.3));
}

TEST_F(Bosses, TheMonkeysFistsLeaveCracksWhereTheyComeDown) {
  Object& saru = ProvokedMonkey();
  // Makes sure that a crack found later was left by this slam.
  EXPECT_TRUE(FindAllNamed("AntlersStuck").empty());
  ASSERT_TRUE(game.WaitUntil([&] { return GraphState(saru) == "Slam strike"; }, 10));
  ASSERT_TRUE(game.WaitUntil([&] { return !FindAllNamed("AntlersStuck").empty(); }, 0.3));
  const Object& crack = *FindAllNamed("AntlersStuck").front();
  EXPECT_EQ(crack.Parent(), nullptr) << "left on the ground";
  // The fists land about 3.2 metres in front of the body. Both points are flattened, so only the
  // place on the ground counts.
  EXPECT_LT(Distance(Flat(crack.Position()), Flat(saru.Position() + saru.Forward() * 3.2f)), 0.5f);
  EXPECT_TRUE(game.WaitUntil([&] { return FindAllNamed("AntlersStuck").empty(); }, 2.5));
}

TEST_F(Bosses, TheKoalaCopysClipStartsAndEndsItsBeam) {
  Object& you = Spawn("Prefabs/Enemies/You_Koala", {4, 0, 8});
  const KoalaBeam& beam = *you.GetInChildren<KoalaBeam>(Inactive::Include);
  ASSERT_TRUE(game.WaitUntil([&] { return GraphState(you) == "LaserStart"; }, 10));
  EXPECT_TRUE(beam.isStarted);
  ASSERT_TRUE(game.WaitUntil([&] { return GraphState(you) == "Idle"; }, 2));
  EXPECT_FALSE(beam.isStarted);
  const float idle = Time::Now();
  ASSERT_TRUE(game.WaitUntil([&] { return GraphState(you) != "Idle"; }, 2)) << "it catches its breath";
  // The rest has no fixed length; anything from 0.38 to 1.22 seconds passes.
  EXPECT_GE(Time::Now() - idle, 0.38f);
  EXPECT_LE(Time::Now() - idle, 1.22f);
}

TEST_F(Bosses, TheMuscleSheepSwellsUpBeforeItBurstsAndShrinksBackAfter) {
  Object& sheep = Spawn("Prefabs/Enemies/SheepMuscle", {8, 0, 30});
  BehaviourGraph& graph = *sheep.Get<BehaviourGraph>();
  const Object& chest = *sheep.Get<DoChangeState>()->target;
  ASSERT_NEAR(chest.LocalScale().x, 1, 1e-4f);
  // Forced into the state, so the test need not wait for the sheep to choose it.
  graph.GoTo("Blast");
  game.Wait(1.3);
  // Proves that the scale below is read during the swelling and not after the burst.
  ASSERT_EQ(graph.CurrentState(), "Blast");
  EXPECT_GT(chest.LocalScale().x, 1.3f);
  ASSERT_TRUE(game.WaitUntil([&] { return graph.CurrentState() != "Blast"; }, 1));
  game.Wait(1.3);
  EXPECT_NEAR(chest.LocalScale().x, 1, 1e-3f);
}

TEST_F(Bosses, TheMuscleSheepPicksNoMoveUntilThePlayerIsInSight) {
  Object& sheep = Spawn("Prefabs/Enemies/SheepMuscle", {0, 0, 55});
  // Keeps the sheep from walking into sight by itself, so that only the warp below can end the
  // wait.
  for (const Ref<AgentFollow>& follow : sheep.GetAll<AgentFollow>()) follow->speed = 0;
  const auto picked = [&] {
    const std::string_view state = GraphState(sheep);
    return state == "Missiles" || state == "Summon" || state == "Blast";
  };
  EXPECT_FALSE(game.WaitUntil(picked, 6)) << "out of sight";
  EXPECT_EQ(GraphState(sheep), "Look out");
  game.Do("warp 0 0 14");
  EXPECT_TRUE(game.WaitUntil(picked, 0.2)) << "in sight";
}

TEST_F(Bosses, TheMuscleSheepIsBackOnItsSpotWhenItsMissileSalvoEnds) {
  Object& sheep = Spawn("Prefabs/Enemies/SheepMuscle", {8, 0, 30});
  Animator& animator = *sheep.Get<Animator>();
  // Asks the animator and not the graph, so the salvo counts as over when its clip has ended.
  const auto firing = [&] { return animator.CurrentState().name == "Missiles"; };
  ASSERT_TRUE(game.WaitUntil(firing, 10));
  const Vec3 spot = sheep.Position();
  game.Wait(0.5);
  // Pushed aside in the middle of the salvo. Without the push, a sheep that never moved would pass
  // as well.
  sheep.SetPosition(spot + kRight * 0.8f);
  ASSERT_TRUE(game.WaitUntil([&] { return !firing(); }, 4));
  EXPECT_LT(Distance(sheep.Position(), spot), 0.05f);
}

TEST_F(Bosses, ABossDeerDodgesExceptWhileItAttacksAndDropsItsBladesEveryTime) {
  Object& deer = Spawn("Prefabs/Enemies/Deer_Future");
  auto& boss = *deer.Get<BossDeer>();
  EXPECT_FALSE(boss.isSpace);
  boss.HitCheck(false);
  EXPECT_FALSE(boss.hitChecker->IsActive());
  boss.HitCheck(true);
  EXPECT_TRUE(boss.hitChecker->IsActive());
  boss.Dodge();
  game.RunFrame();
  EXPECT_EQ(boss.graph->CurrentState(), "Dodge");

  const auto katanas = [] { return FindAllNamed("Katana").size(); };
  // Counted beforehand, so that blades already in the scene do not spoil the result.
  const size_t before = katanas();
  Object::Create("Drops").Add<ItemDropManager>().katanaTemplate = Template::At("Prefabs/Items/Katana");
  boss.DropKatana();
  boss.DropKatana();
  EXPECT_EQ(katanas(), before + 2);

  // Its gun only the first time: a pistol from the first boss deer, a rifle from the second, none in space.
  for (const Ref<VEquipChanger>& lying : FindAll<VEquipChanger>()) lying->object.Parent()->Destroy();
  struct Case {
    bool isDeer2, isSpace;
    std::vector<VEquipType> dropped;
  };
  for (const auto& [isDeer2, isSpace, dropped] :
       {Case{false, false, {VEquipType::DesertEagle}}, {true, false, {VEquipType::AK47}}, {false, true, {}}}) {
    SCOPED_TRACE(isDeer2 ? "second" : isSpace ? "in space" : "first");
    boss.isDeer2 = isDeer2;
    boss.isSpace = isSpace;
    // Set again for each case, because the first drop uses it up; the second DropGun must then add
    // nothing.
    boss.isFirstDropGun = true;
    boss.DropGun();
    boss.DropGun();
    game.RunFrame();
    std::vector<VEquipType> guns;
    for (const Ref<VEquipChanger>& pickup : FindAll<VEquipChanger>()) {
      guns.push_back(pickup->EquipType);
      EXPECT_LT(Distance(pickup->object.Position(), boss.dropPosition->Position()), 1.5f);
      // The pickup component sits on a child, so its parent is destroyed to remove the whole item.
      // The frame run after the check lets that take effect before the next case counts.
      pickup->object.Parent()->Destroy();
    }
    EXPECT_EQ(guns, dropped);
    game.RunFrame();
  }
}

}  // namespace
}  // namespace vandrel
