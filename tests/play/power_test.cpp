/*
 * Plays the power plant's story in the city scene: its sources are broken, the lights go out and
 * the monkey comes out, chases and goes home. Two further tests break the rhino open, once through
 * its nested generations and once with a pistol at close range. Damage is mostly dealt by direct
 * calls, with waits between them so that the game can react before the next check. PlayThrough
 * also fails a test if any fault was recorded by its end.
 */
#include "combat/enemies/enemy_controller.h"
#include "content/items/equipment/item_models.h"
#include "content/scenes/city/sites.h"
#include "content/scenes/city/wreckable.h"
#include "engine/core/find.h"
#include "engine/physics/collider.h"
#include "packages/graph/behaviour_graph.h"
#include "play/play_through.h"
#include "player/equipment/v_equip_gun.h"
#include "player/head_controller.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/hamster_has_health_bar.h"
#include "world/power_plant.h"
#include "world/rhino_has_health_bar.h"
#include "world/slave_rotator.h"

namespace vandrel {
namespace {

// Arrives 0.2 above the given place, so that a position on the ground doesn't put the player into
// it.
void Warp(Driver& game, Vec3 place) { game.Do(fmt::format("warp {} {} {}", place.x, place.y + 0.2f, place.z)); }

TEST(Power, BreakingItsThreeSourcesBlacksOutTheCityAndLetsTheMonkeyOut) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  PowerPlant& plant = *PowerPlant::Instance();
  // The plant must hold the very material that the emission checks read, or they would say nothing
  // about the plant.
  ASSERT_EQ(plant.Building, CityMaterial());
  EXPECT_EQ(CityMaterial()->GetColor("_EmissionColor"), kWhite);
  EXPECT_FALSE(plant.Saru->IsActive());

  Warp(game, Sites::kHamsterWheels[0].position + kRight * 4);
  game.Wait(0.5);
  for (const Ref<HamsterHasHealthBar>& hamster : FindAll<HamsterHasHealthBar>()) hamster->GetDamage(1e4f);
  // The count falls as sources break: with the hamsters beaten only the capstan is left, and it
  // brings the count to 0 below.
  EXPECT_EQ(plant.powerCount, 1);

  SlaveRotator& capstan = *Find<SlaveRotator>();
  const float turning = capstan.CurrentSpeed.y;
  EXPECT_NE(turning, 0);
  for (int i = 0; i < capstan.SlaveParent->ChildCount(); ++i) {
    EXPECT_TRUE(capstan.SlaveParent->Child(i).Get<EnemyController>()->IsPushing());
  }
  // The televisions at the capstan are beaten one by one; it slows with each.
  while (capstan.SlaveParent->ChildCount() > 0) {
    // The first child each time, as the loop relies on a beaten one leaving the parent; the wait
    // gives it time to go.
    capstan.SlaveParent->Child(0).Get<EnemyController>()->GetDamage(1e4f);
    game.Wait(0.3);
    if (capstan.SlaveParent->ChildCount() > 0) {
      // Compared with the speed at the start, and by size alone, since the capstan may turn either
      // way. The last removal is left to the check for a full stop.
      EXPECT_LT(std::abs(capstan.CurrentSpeed.y), std::abs(turning));
    }
  }
  game.Wait(0.2);
  EXPECT_TRUE(capstan.isStoped);
  EXPECT_EQ(plant.powerCount, 0);
  EXPECT_EQ(CityMaterial()->GetColor("_EmissionColor"), kBlack);
  ASSERT_TRUE(plant.Saru->IsActive());

  EnemyController& saru = *plant.Saru->Get<EnemyController>();
  EXPECT_EQ(saru.enemyType, EnemyType::BigSaru);
  game.Wait(1);
  saru.GetDamage(1e6f);
  game.Wait(0.5);
  EXPECT_LE(saru.HP, 0);
}

TEST(Power, TheMonkeyKeepsToItsYardAndComesOutAgainWhenThePlayerComesBack) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  PowerPlant& plant = *PowerPlant::Instance();
  const Vec3 yard = Sites::kPlantYard.position;
  // Led out of its yard, and left behind.
  Warp(game, yard + kBack * 25);
  // Blacks out the city directly, without breaking the sources first.
  plant.LightDown();
  Object& saru = *plant.Saru;
  BehaviourGraph& graph = *saru.Get<BehaviourGraph>();
  game.Wait(0.5);
  graph.GoTo("Chase");
  // Called at each poll through the comma operator, so that the player outlives the chase; the
  // comparison after the comma is the result.
  const auto keepAlive = [] { VandrelManager::Instance()->VStatusScript->DeerHP = 100; };
  ASSERT_TRUE(game.WaitUntil([&] { return keepAlive(), Distance(Flat(saru.Position()), Flat(yard)) > 15; }, 15));
  Warp(game, yard + kBack * 80);
  EXPECT_TRUE(game.WaitUntil([&] { return keepAlive(), graph.CurrentState() == "Home"; }, 1));
  ASSERT_TRUE(game.WaitUntil([&] { return keepAlive(), graph.CurrentState() == "Wait"; }, 15)) << "it goes back";
  EXPECT_LT(Distance(Flat(saru.Position()), Flat(yard)), 2.5f);
  // It paces its yard.
  const Vec3 arrived = saru.Position();
  float paced = 0, strayed = 0;
  // The condition is never true, so this samples the monkey for the full 8 seconds. One distance
  // is from where it arrived, to show that it moves, the other from the yard's middle, to show
  // that it doesn't leave.
  game.WaitUntil(
      [&] {
        paced = Max(paced, Distance(Flat(saru.Position()), Flat(arrived)));
        strayed = Max(strayed, Distance(Flat(saru.Position()), Flat(yard)));
        return false;
      },
      8);
  EXPECT_GT(paced, 3);
  EXPECT_LT(strayed, 6);
  EXPECT_EQ(graph.CurrentState(), "Wait") << "and stays";
  Warp(game, yard + kBack * 20);
  // No GoTo this time: the monkey must take up the chase by itself.
  EXPECT_TRUE(game.WaitUntil([&] { return keepAlive(), graph.CurrentState() == "Chase"; }, 1));
}

TEST(Power, TheRhinoOpensSixTimesAndTheLastHoldsALightsaber) {
  PlayThrough game({.scene = "City Future"});
  Warp(game, Sites::kRhino.position + Vec3(0, 0, -8));
  game.Wait(0.5);
  RhinoHasHealthBar* rhino = FindAll<RhinoHasHealthBar>().at(0).Get();
  for (int opening = 1; opening <= 6; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(rhino);
    EXPECT_EQ(rhino->Generation, opening - 1);
    // Scaled by the durability so that a single hit is enough: at a durability of 3 it deals 301.
    rhino->GetDamage(100 * rhino->Durability + 1);
    ASSERT_TRUE(rhino->hasBreak);
    game.Wait(0.8);
    Object& inside = *rhino->spawnParent;
    ASSERT_EQ(inside.ChildCount(), 1);
    if (opening < 6) {
      // The next rhino sits one level below the spawned child. If there is none, the assertion at
      // the top of the next round stops the test.
      rhino = inside.Child(0).Child(0).Get<RhinoHasHealthBar>().Get();
    } else {
      EXPECT_EQ(inside.Child(0).Name(), "Lightsaber");
    }
  }
  game.Wait(2);
}

TEST(Power, APistolPressedAgainstTheRhinosRumpStillHurtsIt) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  RhinoHasHealthBar& rhino = *FindAll<RhinoHasHealthBar>().at(0);
  const Collider& box = *rhino.hitBoxCollider;
  const Vec3 centre = box.GetBounds().Center();
  // Close behind it: the deer's body stops at the hit box, but its head and the gun reach into it.
  Warp(game, Flat(centre) - kForward * box.GetBounds().Extents().z);
  game.Wait(0.5);
  const Object& deer = VandrelManager::Instance()->HeadControllerScript->object;
  const Vec3 feet = Flat(deer.Position()) + deer.Forward() * 0.3f;
  game.Do(fmt::format("spawn {} {} 0 {}", PickupPath(VEquipType::DesertEagle), feet.x, feet.z));
  game.Wait(0.2);
  game.Do("key E");
  game.Wait(0.3);
  // The driver faces objects by name, so the centre of the box needs one.
  Scenes::Active().Create("Aim", centre);
  game.Do("face Aim");
  Ref<VEquip_Gun> worn;
  for (const Ref<VEquip_Gun>& gun : FindAll<VEquip_Gun>()) {
    if (gun->object.IsActive()) worn = gun;
  }
  ASSERT_TRUE(worn);
  const VEquip_Gun& gun = *worn;
  const Vec3 muzzle = gun.FireFXParent.at(0)->Position();
  // ClosestPoint gives back the point itself when it lies inside the collider, so equality proves
  // that the shot starts within the hit box.
  ASSERT_EQ(box.ClosestPoint(muzzle), muzzle) << "the muzzle is outside the hit box";

  game.Do("pad RightTrigger 1");
  game.Wait(3);
  game.Do("pad RightTrigger 0");
  EXPECT_TRUE(rhino.hasBreak) << rhino.HP;
}

}  // namespace
}  // namespace vandrel
