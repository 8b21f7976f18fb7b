/*
 * Plays out damage in a running test scene and checks both the returned verdict and what is left
 * behind: health, thrill, debris, effects and bars. The fixture loads the scene, lets it run for
 * half a second, then offers helpers that drop a crate in and strike it through DamageManager. A
 * strike returns whether it was accepted, which is separate from whether health fell. The waits
 * between steps decide which timers have run out, so moving a step can change its outcome.
 */
#include "combat/attack_volumes.h"
#include "combat/boss_hp_manager.h"
#include "combat/damage_manager.h"
#include "combat/enemies/enemy_hit_box.h"
#include "combat/health_bar_manager.h"
#include "combat/object_has_health_bar.h"
#include "combat/projectiles/particle_homing.h"
#include "content/scenes/test/yard.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "packages/bars/value_bar.h"
#include "play/play_through.h"
#include "player/v_hitbox.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/thrill_manager.h"

namespace vandrel {
namespace {

class DamageTest : public testing::Test {
 protected:
  // The body runs after the game member below has been built, so the scene is loaded before this
  // half second passes.
  DamageTest() { game.Wait(0.5); }

  template <class T = ObjectHasHealthBar>
  T& Crate(Vec3 base, float durability = 1) {
    T& crate = AddBlock(Scenes::Active(), "Crate", base, kOne).Add<T>();
    // Set before the frame runs, so that the component has its durability by its first frame.
    crate.Durability = durability;
    game.RunFrame();
    return crate;
  }
  // The target's own object must carry a collider, since the lookup is dereferenced at once.
  static bool Hit(Component& target, VAttackType type) {
    return DamageManager::DamageFromDeer(*target.object.Get<Collider>(), type, kZero);
  }
  static float Thrill() { return ThrillManager::Instance()->CurrentThrill; }
  static size_t Count(const char* name) { return FindAllNamed(name).size(); }

  PlayThrough game{{.scene = "Test/Battlefield"}};
};

TEST_F(DamageTest, DurabilitySetsTheShotsTheExplosionAndTheThrill) {
  struct Case {
    float durability;
    int shots;
    size_t medium, large;
  };
  // A shot takes 50 divided by durability: at 2 it costs 25 of the 100 health, so the fourth
  // breaks the crate. Durability 0 must also break at the first shot, without an explosion.
  for (const auto& [durability, shots, medium, large] : {Case{0, 1, 0, 0}, {0.5f, 1, 1, 0}, {2, 4, 0, 1}}) {
    SCOPED_TRACE(durability);
    ObjectHasHealthBar& crate = Crate({0, 0, 20}, durability);
    const float before = Thrill();
    int taken = 0;
    while (taken < 10 && Hit(crate, VAttackType::DesertEagle)) ++taken;
    // Lands on a crate that is already broken. The thrill must still rise just once, by durability
    // plus 0.3, which makes 2.3 in the last case.
    crate.GetDamage(500.f);

    EXPECT_EQ(taken, shots);
    EXPECT_NEAR(Thrill() - before, durability + 0.3f, 1e-4f);
    EXPECT_EQ(Count("Explosion_M"), medium);
    EXPECT_EQ(Count("Explosion_L"), large);
    EXPECT_FALSE(crate.object.IsActive());
    EXPECT_GT(Count("Piece of Crate"), 2u);
    // Debris and explosions must be gone before the next case, whose counts search the whole scene
    // by name.
    game.Wait(10.5);
    EXPECT_EQ(Count("Piece of Crate") + Count("Explosion_M") + Count("Explosion_L"), 0u);
  }
}

TEST_F(DamageTest, IntervalsTriggersAndInvincibilityStopAHit) {
  ObjectHasHealthBar& crate = Crate({0, 0, 20}, 2);
  EXPECT_TRUE(Hit(crate, VAttackType::Foot));
  game.Wait(0.2);
  EXPECT_FALSE(Hit(crate, VAttackType::Foot));
  EXPECT_EQ(crate.HP, 83);
  EXPECT_EQ(crate.object.LocalScale(), kOne) << "the shake must leave it its size";

  game.Wait(0.2);
  crate.object.Get<Collider>()->SetTrigger(true);
  EXPECT_FALSE(Hit(crate, VAttackType::Foot));
  crate.object.Get<Collider>()->SetTrigger(false);

  // An invincible crate accepts the shot but keeps its 83 health. Once that flag is cleared, a
  // single shot at max power breaks it, where an ordinary one would take 25 at this durability.
  VandrelManager::Instance()->IsMaxPower = crate.isInvincible = true;
  EXPECT_TRUE(Hit(crate, VAttackType::DesertEagle));
  EXPECT_EQ(crate.HP, 83);
  crate.isInvincible = false;
  Hit(crate, VAttackType::DesertEagle);
  EXPECT_TRUE(crate.hasBreak);
}

TEST_F(DamageTest, VariantsRaiseTheirEventOrTakeOthersAlong) {
  auto& silent = Crate<ObjectHasHealthBarWithEvent>({0, 0, 20});
  int raised = 0;
  silent.destroyEvent.Add([&] { ++raised; });
  silent.GetDamage(100.f);
  // The second blow hits a destroyed object and must not raise the event again. This variant also
  // adds no thrill, unlike the plain crate.
  silent.GetDamage(100.f);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Thrill(), 0);

  auto& keystone = Crate<ObejctHasHealthBarDestroyer>({5, 0, 20});
  keystone.ExplodeObjects = {FindNamed("Wall")};
  keystone.GetDamage(100.f);
  EXPECT_FALSE(FindNamed("Wall"));

  Object& wreck = AddBlock(Scenes::Active(), "Wreck", {10, 0, 20}, kOne);
  wreck.Add<DestroyOnStart>();
  game.RunFrame();
  EXPECT_FALSE(wreck.ActiveSelf());
  EXPECT_GT(Count("Piece of Wreck"), 2u) << "in pieces from its first frame";
}

TEST_F(DamageTest, ARagdollAttackThrowsALooseBodyAwayFromThePlayer) {
  // The high durability keeps the crate whole through both hits, so its body is still there to be
  // measured.
  ObjectHasHealthBar& crate = Crate({0, 0, 3}, 10);
  const RigidBody& body = crate.object.Add<RigidBody>();
  Hit(crate, VAttackType::DesertEagle);
  game.Wait(0.05);
  EXPECT_LT(Length(body.Velocity()), 1);
  Hit(crate, VAttackType::Foot);
  game.Wait(0.05);
  EXPECT_GT(body.Velocity().z, 5);
}

TEST_F(DamageTest, AnEnemyTakesHitsUnlessItIsHeld) {
  game.Do("spawn Prefabs/Enemies/Sheep 0 0 30");
  game.Wait(0.1);
  EnemyHitBox& hitBox = *Find<EnemyHitBox>();
  EnemyController& sheep = *hitBox.EnemyControllerScript();
  sheep.Grabbed = true;
  EXPECT_FALSE(Hit(hitBox, VAttackType::DesertEagle));
  sheep.Grabbed = false;
  EXPECT_TRUE(Hit(hitBox, VAttackType::DesertEagle));
  // Follows without a wait, because this attack has no interval between hits. The two shots empty
  // the sheep, and the dead sheep then refuses a third.
  EXPECT_TRUE(Hit(hitBox, VAttackType::DesertEagle));
  EXPECT_EQ(sheep.HP, 0);
  EXPECT_FALSE(Hit(hitBox, VAttackType::DesertEagle));
}

TEST_F(DamageTest, AnEnemyAttackReachesOnlyAPlayerWhoCanBeHurt) {
  VandrelManager& player = *VandrelManager::Instance();
  Collider& hitBox = *player.VHitboxScript->object.Get<Collider>();
  const EnemyAttack baton{.Damage = 10, .effectType = EffectType::EnemyAttack};
  EXPECT_FALSE(DamageManager::DamageFromEnemy(*FindNamed("Wall")->Get<Collider>(), baton, kForward));
  player.IsNoDamage = true;
  EXPECT_FALSE(DamageManager::DamageFromEnemy(hitBox, baton, kForward));
  // The effect is found by the name of its type, so a count of zero shows that a refused attack
  // leaves no effect either.
  EXPECT_EQ(Count("EnemyAttack"), 0u);
  player.IsNoDamage = false;
  EXPECT_TRUE(DamageManager::DamageFromEnemy(hitBox, baton, kForward));
  EXPECT_LT(player.VStatusScript->DeerHP, 100);
  EXPECT_EQ(Count("EnemyAttack"), 1u);
}

TEST_F(DamageTest, AnAreaHitReachesSixteenCollidersWithinItsRadius) {
  const ObjectHasHealthBar& outside = Crate({7, 0, 20}, 10);
  // These stand at x from 0 to 1.9, well inside the radius of 5, so it is the limit of sixteen
  // colliders that spares four of them.
  for (int i = 0; i < 20; ++i) Crate({0.1f * i, 0, 20}, 10);
  AreaDamage::DamageFromDeer(VAttackType::Grenade, 5, {0, 0, 20});
  EXPECT_EQ(std::ranges::count_if(FindAll<ObjectHasHealthBar>(), [](const auto& crate) { return crate->HP < 100; }),
            16);
  EXPECT_EQ(outside.HP, 100);
}

TEST_F(DamageTest, FireKeepsBurningOnlyWhenItsAttackHasAnInterval) {
  // Returns the health lost in one second, in hundredths. With durability 100 that equals the raw
  // damage: one hit of 50 costs 0.5 health and gives 50.
  const auto burn = [&](VAttackType type, float x) {
    const ObjectHasHealthBar& crate = Crate({x, 0, 20}, 100);
    Object& fire = Scenes::Active().Create("Fire", {x, 0.5f, 20});
    fire.Add<SphereCollider>(1).SetTrigger(true);
    fire.Add<DragonFire>().vAttackType = type;
    game.Wait(1);
    return RoundToInt((100 - crate.HP) * 100);
  };
  EXPECT_EQ(burn(VAttackType::DesertEagle, 0), 50);
  // Burns 10 m from the first fire, which is still in the scene, so neither crate is touched by
  // the other's flames.
  EXPECT_EQ(burn(VAttackType::Katana, 10), 400);
}

TEST_F(DamageTest, EachTargetKeepsOneBarUntilItIsLeftAlone) {
  HealthBarManager& bars = *HealthBarManager::Instance();
  Object& wall = *FindNamed("Wall");
  for (int hp = 90; hp > 60; hp -= 10) {
    HealthBarManager::DisplayHealthBar(wall, hp, 10);
    // Three waits of 0.7 add up to 2.1 display times, so the bar survives only if each new display
    // restarts its timer. After the last one, 0.7 plus 0.4 exceeds 1 and the bar goes.
    game.Wait(0.7 * bars.displayTime);
    ASSERT_EQ(Count("HealthBar"), 1u);
    EXPECT_EQ(FindNamed("HealthBar")->Get<ValueBar>()->Value(), hp);
  }
  game.Wait(0.4 * bars.displayTime);
  EXPECT_EQ(Count("HealthBar"), 0u);

  // Runs one past the pool length, with a new target each time so that no bar can be shared.
  for (int i = 0; i <= bars.objectPoolLength; ++i) HealthBarManager::DisplayHealthBar(Object::Create("Target"), 0, -1);
  EXPECT_EQ(game.Count("プールサイズ"), 1);
  game.Wait(0.15);
  EXPECT_EQ(Count("HealthBar"), 0u) << "an empty bar goes at once";
}

TEST_F(DamageTest, TheBossBarNamesOneBossAndHidesAtNoHealth) {
  BossHPManager& boss = *BossHPManager::Instance();
  EXPECT_FALSE(boss.BossHPObject->IsActive());
  BossHPManager::DisplayHealthBar(100, EnemyType::Koala_Big);
  // Replaces the first boss instead of adding a second bar, so the value and the active name plate
  // must both follow this call.
  BossHPManager::DisplayHealthBar(40, EnemyType::BossDog);
  EXPECT_EQ(boss.energyBar->Value(), 40);
  for (const auto& [type, plate] : boss.BossNameList) EXPECT_EQ(plate->IsActive(), type == EnemyType::BossDog);
  BossHPManager::DisplayHealthBar(0, EnemyType::BossDog);
  EXPECT_FALSE(boss.BossHPObject->IsActive());
}

TEST_F(DamageTest, AHomingParticleTurnsTowardItsTargetAndHurtsItAsTheDeersRocket) {
  ObjectHasHealthBar& crate = Crate({0, 0, 20}, 4);
  Object& middle = Scenes::Active().Create("Crate middle", {0, 0.5f, 20});
  // Launched sideways, so only the homing can bring it to the crate.
  Object& launcher = Scenes::Active().Create("Launcher", {0, 0.5f, 8});
  launcher.SetRotation(Euler(0, 90, 0));
  auto& rockets = launcher.Add<ParticleSystem>();
  rockets.playOnWake = false;
  // At this speed a particle covers 5 m in the second waited below, but the crate's middle is 12 m
  // away, so the homing must also carry it faster.
  rockets.speed = 5;
  // Outlasts the wait, so a particle missing at the end could not be blamed on its age.
  rockets.lifetime = 6;
  auto& homing = launcher.Add<particleHoming>();
  homing.target = middle;
  rockets.Emit(1);

  game.Wait(1);
  EXPECT_LT(crate.HP, 100);
  EXPECT_EQ(rockets.ParticleCount(), 1) << "a hit does not spend the particle";
}

}  // namespace
}  // namespace vandrel
