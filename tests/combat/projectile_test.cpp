/*
 * Fires shots, shells, missiles and effects inside a running battlefield scene and checks what
 * they leave behind: health lost, objects still present, positions and parents. The fixture loads
 * the scene and lets half a second pass before a test adds its blocks, fires through
 * ProjectileManager or builds a component by hand, and then advances the game with Wait. Outcomes
 * hang on elapsed game time, so the length and order of the waits are part of each check. Tests
 * that need a pool of a certain size create it before they fetch from it or fire.
 */
#include "combat/projectiles/projectile.h"
#include "combat/attack_volumes.h"
#include "combat/effects/effect_components.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/impact_manager.h"
#include "combat/object_has_health_bar.h"
#include "combat/pools/pool_manager.h"
#include "combat/projectiles/homing_missile.h"
#include "combat/projectiles/projectile_manager.h"
#include "combat/projectiles/shell.h"
#include "content/scenes/test/yard.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/data/data_asset_manager.h"
#include "play/play_through.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/laser_sight.h"

namespace vandrel {
namespace {

class ProjectileTest : public testing::Test {
 protected:
  // The game member is constructed before this body runs, so the wait already advances the loaded
  // scene.
  ProjectileTest() { game.Wait(0.5); }

  /// A pistol shot takes 5 of its 100.
  static ObjectHasHealthBar& Target(Vec3 base, Vec3 size = {4, 4, 0.2f}) {
    auto& target = AddBlock(Scenes::Active(), "Target", base, size).Add<ObjectHasHealthBar>();
    target.Durability = 10;
    return target;
  }
  static void Shoot(GunType gun, Vec3 direction = kForward) {
    // The last argument is a point to aim at, not a direction, so the muzzle position is added.
    ProjectileManager::AddProjectile(VAttackType::DesertEagle, gun, kMuzzle, kMuzzle + direction);
  }

  static constexpr Vec3 kMuzzle{0, 1.5f, 2};
  PlayThrough game{{.scene = "Test/Battlefield"}};
};

TEST_F(ProjectileTest, EveryStraightShotPassesAWallTagAndEndsOnItsTarget) {
  // The tagged block stands between the muzzle at z 2 and the target at z 10, so a shot can reach
  // the target only by passing through it.
  AddBlock(Scenes::Active(), "Bounds", {0, 0, 5}, {4, 4, 1}).SetTag("Wall");
  ObjectHasHealthBar& target = Target({0, 0, 10});
  for (const GunType gun : EnumValues<GunType>()) {
    // Grenade and GLA01 launch shells that bounce for about three seconds, so the one-second wait
    // below would not see them land; the shell test covers them.
    if (gun == GunType::Grenade || gun == GunType::GLA01 || gun == GunType::DLC_Sushi) continue;
    SCOPED_TRACE(EnumName(gun));
    // Refilled for each gun, so every shot is measured from 100 and earlier hits do not add up.
    target.HP = 100;
    Shoot(gun);
    game.Wait(1);
    EXPECT_EQ(target.HP, 95);
    EXPECT_FALSE(Find<Projectile>());
  }
}

TEST_F(ProjectileTest, AMissLastsThreeSecondsOfGameTime) {
  Shoot(GunType::AK47, kUp);
  game.Wait(2.8);
  Time::SetScale(0);
  // This second passes while game time stands still. The running waits total 3.1 seconds, so the
  // shot must outlive the pause and end only in the last 0.3.
  game.Wait(1);
  ASSERT_TRUE(Find<Projectile>());
  // From 1.5 to about 140 in 2.8 seconds is roughly 50 units a second; a shot that kept moving
  // through the pause would be some 50 units higher.
  EXPECT_NEAR(Find<Projectile>()->object.Position().y, 140, 3);
  Time::SetScale(1);
  game.Wait(0.3);
  EXPECT_FALSE(Find<Projectile>());
}

TEST_F(ProjectileTest, AP01ShotHangsInTheAirFromATenthOfASecondToOneSecond) {
  auto& shot = Object::Create("Shot").Add<P01>();
  ProjectileData data;
  data.startPosition = kMuzzle;
  data.direction = kUp;
  data.speed = 10;
  shot.Initialize(data);
  game.Wait(0.4);
  const float hanging = shot.object.Position().y - kMuzzle.y;
  // A tenth of a second at speed 10 is one unit; the tolerance allows for 0.035 seconds of frame
  // rounding.
  EXPECT_NEAR(hanging, 1, 0.35f);
  game.Wait(0.4);
  // Both readings, at 0.4 and 0.8 seconds, fall inside the hang, so they must be equal exactly,
  // without any drift.
  EXPECT_EQ(shot.object.Position().y - kMuzzle.y, hanging);
  game.Wait(0.6);
  // At 1.4 seconds the shot has been free for about 0.4, worth some 4 units at speed 10, so a
  // bound of 2 leaves room.
  EXPECT_GT(shot.object.Position().y - kMuzzle.y, hanging + 2);
}

TEST_F(ProjectileTest, AnEnemyShotHurtsThePlayerAndOnlySparksOnScenery) {
  const EnemyAttack shot{.Damage = 10, .effectType = EffectType::Ricochet_Rabbit};
  const ObjectHasHealthBar& target = Target({0, 0, 10});
  ProjectileManager::AddProjectile(shot, GunType::RabbitGun, {0, 1, 6}, {0, 1, 10});
  game.Wait(0.5);
  EXPECT_EQ(target.HP, 100);
  EXPECT_TRUE(FindNamed("Ricochet_Rabbit"));

  ProjectileManager::AddProjectile(shot, GunType::RabbitGun, {0, 1, 6}, VandrelManager::VPosition(), 5);
  game.Wait(0.5);
  // The shot given the extra argument 5 is still on its way after half a second. Full health here
  // and less a second later show that the damage comes on arrival, not on firing.
  EXPECT_EQ(VandrelManager::Instance()->VStatusScript->DeerHP, 100) << "it was fired slowly";
  game.Wait(1);
  EXPECT_LT(VandrelManager::Instance()->VStatusScript->DeerHP, 100);
}

TEST_F(ProjectileTest, AnExhaustedPoolRecyclesItsOldestWhichStopsAtOnce) {
  Shoot(GunType::Revolver, kRight);
  // The reference follows the object rather than the flight, so it still refers to the same one
  // after the pool has reused it.
  const Ref<Object> oldest = Find<Projectile>()->object;
  game.Wait(0.1);
  // Together with the first, this asks for 21 shots. Only 20 are found afterwards, so the last
  // request took over the oldest.
  for (int i = 0; i < 20; ++i) Shoot(GunType::Revolver, kUp);
  game.Wait(0.1);
  EXPECT_EQ(FindAll<Projectile>().size(), 20u);
  // The first flight went along x. An exact 0 shows that the reused shot restarted at the muzzle
  // and kept none of its sideways speed.
  EXPECT_EQ(oldest->Position().x, 0);
  EXPECT_GT(oldest->Position().y, 3);
}

TEST_F(ProjectileTest, AnObjectReturnedTwiceIsHandedOutOnce) {
  // With forceReturn off, an empty pool yields null, as the third fetch below expects, instead of
  // taking back an object in use.
  PoolManager::CreatePool("Projectiles/", "Grenade", 2)->forceReturn = false;
  Object& first = *PoolManager::GetObjectFromPool("Grenade");
  EXPECT_EQ(first.Name(), "Grenade_Prefab");
  first.Add<BoxCollider>();
  PoolManager::ReturnObjectToPool("Grenade", first);
  PoolManager::ReturnObjectToPool("Grenade", first);
  // Returning an object strips the collider added during use but leaves the rigid body it came
  // with.
  EXPECT_TRUE(first.Get<RigidBody>() && !first.Get<Collider>());
  // The pool holds two, so the untouched object comes out first and the returned one second. Had
  // the double return been stored twice, the third fetch would succeed.
  EXPECT_NE(PoolManager::GetObjectFromPool("Grenade").Get(), &first);
  EXPECT_EQ(PoolManager::GetObjectFromPool("Grenade").Get(), &first);
  EXPECT_FALSE(PoolManager::GetObjectFromPool("Grenade"));

  EXPECT_FALSE(PoolManager::CreatePool("Projectiles/", "Anvil", 2));
  // No pool exists under this name, so the returned object is destroyed rather than kept.
  PoolManager::ReturnObjectToPool("Anvil", first);
  EXPECT_TRUE(first.IsDestroyed());
}

TEST_F(ProjectileTest, ShellsBounceUntilTheirTimeIsUpAlsoWhenReused) {
  // A pool of one makes the second grenade reuse the first one's object, so a timer or speed left
  // over from the first flight would show up.
  PoolManager::CreatePool("Projectiles/", "Grenade", 1);
  ObjectHasHealthBar& wall = Target({0, 0, 7}, {20, 20, 1});
  for (const GunType gun : {GunType::Grenade, GunType::Grenade, GunType::GLA01}) {
    wall.HP = 100;
    Shoot(gun);
    // The waits of 2.9 and 0.2 seconds bracket the end of the shell's life. Just before it the
    // shell lies near the ground and the wall is unhurt; just after, the shell is gone and the
    // wall has lost 20.
    game.Wait(2.9);
    ASSERT_TRUE(Find<Shell>());
    EXPECT_NEAR(Find<Shell>()->object.Position().y, 0.2f, 0.3f);
    EXPECT_EQ(wall.HP, 100);
    game.Wait(0.2);
    EXPECT_FALSE(Find<Shell>());
    EXPECT_EQ(wall.HP, 80) << EnumName(gun);
  }
}

TEST_F(ProjectileTest, AHomingMissileTurnsOntoItsTargetAndHitsOnce) {
  const ObjectHasHealthBar& target = Target({15, 0, 20}, Vec3(3));
  Object& pod = Scenes::Active().Create("Pod", kMuzzle, LookRotation(kUp + kForward));
  auto& missiles = pod.Add<ParticleSystem>();
  // Speed 15 for 5 seconds gives a reach of 75 units, while the target is about 23 away, which
  // leaves plenty for the turn.
  missiles.speed = 15;
  missiles.lifetime = 5;
  pod.Add<HomingMissile>().Fire(target.object.Get<Collider>());
  game.Wait(4);
  // One hit takes 10; a second would leave 80.
  EXPECT_EQ(target.HP, 90);
}

TEST_F(ProjectileTest, EveryEffectShowsSomethingAndImpactsGoBackToTheirPools) {
  for (const Effect& effect : DataAssetManager::EffectData().EffectList) {
    if (effect.EffectTYPE == EffectType::None) continue;
    EffectManager::EffectPlay(effect.EffectTYPE, kMuzzle);
    game.RunFrame();
    EXPECT_TRUE(effect.SoundEffect && FindNamed(EnumName(effect.EffectTYPE))->Get<ParticleSystem>()->IsAlive())
        << EnumName(effect.EffectTYPE);
  }
  for (const char* name : {"Ricochet", "BloodSplatsLQ", "VehicleCollision"}) {
    const Ref<Object> impact = ImpactManager::AddImpact(name, {.position = kMuzzle});
    game.Wait(0.1);
    EXPECT_TRUE(impact->IsActive()) << name;
    game.Wait(2);
    // Ending up under the pool's own parent shows that the impact was returned, not just hidden or
    // destroyed.
    EXPECT_EQ(impact->Parent()->Name(), std::string(name) + "_Pool");
  }
}

TEST_F(ProjectileTest, ALaserSightHoldsItsLockUntilItMeetsNothing) {
  Object& gun = Scenes::Active().Create("Gun", {0, 1, 6});
  auto& laser = gun.Add<LaserSight>();
  laser.startTransform = gun.AddChild("Start");
  laser.hitPointSphere = gun.AddChild("Mark");
  laser.lineRenderer = gun.Add<LineRenderer>();
  laser.maxDistance = 30;
  laser.IgnoreLayer = ~ProjectileManager::hitLayerMask_FromEnemy;
  const auto lockedAfterAiming = [&](Vec3 direction) {
    gun.LookAlong(direction);
    game.Wait(0.05);
    return laser.IsHit;
  };
  // The order of aims matters: down and right gives no lock by itself, yet the same aim keeps a
  // lock once aiming back has made one, and only the empty view forward clears it.
  EXPECT_FALSE(lockedAfterAiming(kDown + kRight));
  EXPECT_TRUE(lockedAfterAiming(kBack));
  EXPECT_TRUE(lockedAfterAiming(kDown + kRight));
  EXPECT_FALSE(lockedAfterAiming(kForward));
  // The end point is local to the gun: with nothing hit it lies maxDistance ahead, at z 30 and not
  // at the world's z 36.
  EXPECT_TRUE(Near(laser.lineRenderer->points[1], {0, 0, 30}));
}

TEST_F(ProjectileTest, SmallEffectPartsAppearOnCueRecolourOnceAndAnswerOnlyTheirTag) {
  const Template spark("Test/Spark", [](Object& object) { object.Add<ParticleSystem>(); });
  Object& hoof = Scenes::Active().Create("Hoof", {0, 1, 20});
  auto& cues = hoof.Add<AnimationEventEffects>();
  cues.Effects = {{.Effect = spark, .StartPositionRotation = hoof, .DestroyAfter = 0.5f}};
  cues.InstantiateEffect(0);
  cues.InstantiateEffect(1);
  ASSERT_EQ(hoof.ChildCount(), 1) << "a number without an entry makes nothing";
  const Ref<Object> made = hoof.Child(0);
  game.Wait(0.6);
  EXPECT_FALSE(made) << "gone after its time";

  auto& placed = hoof.Add<ParticleSystem>();
  placed.looping = false;
  auto& played = hoof.Add<AnimationEventEffectsOpt>();
  played.Effects = {{.Effect = placed}};
  played.PlayEffect(0);
  EXPECT_TRUE(placed.IsPlaying());

  auto& tint = Object::Create("Tint").Add<particleColorChanger>();
  const Gradient red{{0, Color{1, 0, 0, 1}}}, blue{{0, Color{0, 0, 1, 1}}};
  tint.colorChangeList = {{.Name = "Fire", .systems = {placed}, .Gradient_custom = red}};
  // A one-time request: the component clears it after applying. Painting the system blue
  // afterwards shows that red does not come back by itself.
  tint.applyChanges = true;
  game.Wait(0.1);
  EXPECT_EQ(placed.colorOverLife.Evaluate(0), red.Evaluate(0));
  EXPECT_FALSE(tint.applyChanges);
  placed.colorOverLife = blue;
  game.Wait(0.1);
  EXPECT_EQ(placed.colorOverLife.Evaluate(0), blue.Evaluate(0)) << "once only";
  tint.Keep_applyChanges = true;
  game.Wait(0.1);
  EXPECT_EQ(placed.colorOverLife.Evaluate(0), red.Evaluate(0)) << "every frame when kept";

  Object& puddle = AddBlock(Scenes::Active(), "Puddle", {10, 0, 20}, {2, 1, 2});
  puddle.Get<Collider>()->SetTrigger(true);
  auto& splash = puddle.Add<TouchAndEffect>();
  splash.effectObj = spark;
  splash.targetTag = "Player";
  const auto splashes = [] {
    return std::ranges::count_if(Scenes::Active().Roots(),
                                 [](const Ref<Object>& root) { return root->Name() == "Spark"; });
  };
  const auto walkIn = [&](std::string_view tag, float x) {
    Object& walker = AddBlock(Scenes::Active(), "Walker", {x, 5, 20}, Vec3(0.5f));
    walker.SetTag(std::string(tag));
    walker.Add<RigidBody>().SetKinematic(true);
    // One frame at height 5, clear of the puddle, makes the following move a real entry into the
    // trigger.
    game.RunFrame();
    walker.SetPosition({10, 0.5f, 20});
    game.Wait(0.1);
  };
  walkIn("Untagged", 9);
  EXPECT_EQ(splashes(), 0);
  walkIn("Player", 11);
  // The untagged walker is still standing in the puddle, so the single splash belongs to the
  // tagged one.
  EXPECT_EQ(splashes(), 1);
}

}  // namespace
}  // namespace vandrel
