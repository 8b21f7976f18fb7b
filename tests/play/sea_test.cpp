/*
 * Plays the two sea battles, the sharks and the ship of "City Future" from start to end. Each test
 * gets a fresh game from the fixture, moves the deer with driver commands, and reads the outcome
 * from the live objects and from the name of the music. Some battles are started by calling
 * DLCParent directly and one test starts them by taking up the weapons; either way its flags tell
 * when a battle is over. Nothing happens between commands unless the game is given time, so most
 * checks follow a wait.
 */
#include "combat/damage_manager.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/object_has_health_bar.h"
#include "combat/projectiles/shark_missile.h"
#include "content/scenes/city/sites.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/physics/collider.h"
#include "framework/ui/bgm_manager.h"
#include "play/play_through.h"
#include "player/equipment/v_equip_checker.h"
#include "player/v_hitbox.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "vehicles/vehicle_changer.h"
#include "world/sea/dlc_parent.h"
#include "world/sea/dlc_ship.h"
#include "world/sea/tornado.h"
#include "world/zones/switch.h"

namespace vandrel {
namespace {

// The name of the tune as the driver reports it: "Town" in peace, "Sea" during one battle and
// "Sea2" while both are on.
std::string Music(Driver& game) { return game.State()["music"].Text(); }

/// The enemies below `holder` that are still standing.
std::vector<EnemyController*> Alive(const Object& holder) {
  std::vector<EnemyController*> alive;
  for (int i = 0; i < holder.ChildCount(); ++i) {
    // Looks at direct children alone and passes over those without an EnemyController. The
    // pointers it collects are plain ones, good only while the enemies exist, so the longer fights
    // ask again on each poll.
    const Ref<EnemyController> enemy = holder.Child(i).Get<EnemyController>();
    if (enemy && enemy->HP > 0) alive.push_back(enemy.Get());
  }
  return alive;
}

class SeaTest : public testing::Test {
 protected:
  // Members are constructed before this body runs, so the game is already up and this half second
  // lets its scene settle.
  SeaTest() { game.Wait(0.5); }

  DLCParent& Sea() { return *DLCParent::Instance(); }

  PlayThrough game{{.scene = "City Future"}};
};

TEST_F(SeaTest, TheDolphinsComeWithTheirMusicAndGoWhenAllThreeAreBeaten) {
  EXPECT_FALSE(Sea().dolphinParent->IsActive());
  // The quay is a rectangle on the ground, so its `y` is the world's z. The sea lies towards
  // smaller z: `min.y + 2` stands two units inland of the edge, and `min.y - 12` is out in the
  // water.
  game.Do(fmt::format("warp {} 0.2 {}", Sites::kDolphins.position.x, City::kQuay.min.y + 2));
  // The minigun's equip hook.
  Sea().DolphinAcitve(true);
  game.Wait(1);
  EXPECT_EQ(Music(game), "Sea");
  ASSERT_TRUE(Sea().dolphinParent->IsActive());

  // The chainsaw too: the second tune goes on from the same place.
  const float playedTime = BGMManager::BGMAudioSource()->Time();
  Sea().TornadeActive(true, false);
  EXPECT_EQ(Music(game), "Sea2");
  // The second tune must take over the playing position of the first. Had it begun again from 0,
  // it would be about a second behind.
  EXPECT_NEAR(BGMManager::BGMAudioSource()->Time(), playedTime, 0.05f);
  // Ending the tornado while the dolphins are still about goes back to "Sea" and not to "Town".
  Sea().TornadeActive(false, false);
  EXPECT_EQ(Music(game), "Sea");
  EXPECT_FALSE(Sea().tornadeParent->IsActive());

  std::vector<EnemyController*> dolphins = Alive(*Sea().dolphinParent);
  ASSERT_EQ(dolphins.size(), 3u);
  for (EnemyController* dolphin : dolphins) {
    // Far more damage than a dolphin can take, so one call beats each. The list was made before
    // the first blow and still names all three.
    dolphin->GetDamage(1e6f);
    game.Wait(0.2);
  }
  EXPECT_FALSE(Sea().dolphinActive);
  EXPECT_FALSE(Sea().dolphinParent->IsActive());
  EXPECT_EQ(Music(game), "Town");
}

TEST_F(SeaTest, TheTornadoSendsPenguinsAndSharksByTurnsUntilItIsBroken) {
  // The tornado sleeps until its battle starts, so the search has to include inactive objects.
  Tornado& tornado = *Find<Tornado>(Inactive::Include);
  game.Do(fmt::format("warp {} 0.2 {}", Sites::kTornado.position.x, City::kQuay.min.y + 2));
  Sea().TornadeActive(true, false);
  ASSERT_TRUE(tornado.Enabled() && tornado.object.IsActive());
  EXPECT_FALSE(tornado.head->IsActive()) << "the head comes a moment later";
  game.Wait(tornado.headWaitTime + 0.2);
  EXPECT_TRUE(tornado.head->IsActive());
  // Time for about four spawns, though three are enough for the check. That leaves room for a late
  // first one.
  game.Wait(tornado.interval * 4 + 0.5);

  const Object& spawned = *tornado.spawnParent;
  ASSERT_GE(spawned.ChildCount(), 3);
  EXPECT_TRUE(spawned.Child(0).Get<EnemyController>()->enemyType == EnemyType::DLC_Penguin);
  EXPECT_TRUE(spawned.Child(1).Get<EnemyController>()->enemyType == EnemyType::DLC_Shark);
  EXPECT_TRUE(spawned.Child(2).Get<EnemyController>()->enemyType == EnemyType::DLC_Penguin);

  // Blows land on its core, which stays solid when the wall around it gives way.
  game.Wait(3);
  Collider& core = *tornado.object.FindChild("Core")->Get<Collider>();
  // A trigger no longer blocks, so from now on the core can be reached through the wall.
  EXPECT_TRUE(tornado.object.FindChild("Wall")->Get<Collider>()->IsTrigger());
  int blows = 0;
  // The limit keeps a tornado that never breaks from hanging the test. If the seventh blow breaks
  // it, the flag ends the loop with `blows` at 7. If it holds out for all hundred, the last
  // comparison still counts up, `blows` ends at 101 and the check below fails.
  while (Sea().tornadeActive && blows++ < 100) {
    DamageManager::DamageFromDeer(core, VAttackType::DesertEagle, kZero);
    // Two frames after each blow let the game act on it before the next one lands.
    game.RunFrame();
    game.RunFrame();
  }
  EXPECT_LT(blows, 100);
  EXPECT_FALSE(tornado.object.IsActive()) << "it blew apart";
  game.Wait(0.5);
  EXPECT_FALSE(Sea().tornadeActive);
  EXPECT_EQ(Music(game), "Town");
}

/// A fish swims level, its back and fin at the surface, and does not bob: the sharks that the tornado sends out and one
/// let go in the shallows, and the dolphins, which keep to the deer's height.
TEST_F(SeaTest, SharksSwimLevelAtTheSurfaceAndDolphinsLevelToo) {
  // The deer stands between sharks, penguins and dolphins for seconds on end, and its death would
  // upset the measurements.
  VandrelManager::Instance()->IsNoDamage = true;
  game.Do(fmt::format("warp {} {} {}", Sites::kTornado.position.x, City::kSeaBed + 0.3f, City::kQuay.min.y - 14));
  game.Wait(0.5);
  Tornado& tornado = *Find<Tornado>(Inactive::Include);
  Sea().TornadeActive(true, false);
  Sea().DolphinAcitve(true);
  const Vec3 shallows = VandrelManager::VPosition() + Vec3(8, 0, -4);
  // Put down at the height of the sea bed, so this shark has to be up at the surface by the time
  // the sampling starts.
  Object& letGo = Template::At("Prefabs/Enemies/DLC_Shark")
                      .Instantiate({Vec3(shallows.x, City::kSeaBed, shallows.z), AngleAxis(-90, kUp)});
  const auto sent = [&]() -> Object* {
    for (EnemyController* enemy : Alive(*tornado.spawnParent)) {
      if (enemy->enemyType == EnemyType::DLC_Shark) return &enemy->object;
    }
    return nullptr;
  };
  // The tornado sends a penguin first, so its first shark takes a while. No frame runs between
  // this success and the second call of `sent` below, which therefore finds the shark again.
  ASSERT_TRUE(game.WaitUntil([&] { return sent() != nullptr; }, 10));
  struct Swimmer {
    Object* fish;
    bool atTheSurface;
    // Infinite starting values make the first sample set both the lowest and the highest point.
    float lowest = kInfinity, highest = -kInfinity, steepest = 0;
  };
  std::vector<Swimmer> swimmers{{&letGo, true}, {sent(), true}};
  for (EnemyController* dolphin : Alive(*Sea().dolphinParent)) swimmers.push_back({&dolphin->object, false});
  // Forty samples a tenth of a second apart watch each fish for four seconds, long enough for a
  // slow bob to show.
  for (int sample = 0; sample < 40; ++sample) {
    game.Wait(0.1);
    for (Swimmer& swimmer : swimmers) {
      const Vec3 hips = swimmer.fish->FindChild("Hips")->Position();
      const Vec3 along = swimmer.fish->FindChild("Hips/Chest/Neck/Head")->Position() - hips;
      // The angle between the line from hips to head and the horizontal. The absolute value makes
      // a dive count like a climb. A head 0.5 higher and 1 further on gives about 27 degrees and
      // passes; one as high as it is far gives 45 and fails.
      swimmer.steepest = Max(swimmer.steepest, glm::degrees(std::atan2(std::abs(along.y), Length(Flat(along)))));
      swimmer.lowest = Min(swimmer.lowest, hips.y);
      swimmer.highest = Max(swimmer.highest, hips.y);
    }
  }
  for (const Swimmer& swimmer : swimmers) {
    SCOPED_TRACE(swimmer.fish->Name());
    EXPECT_LT(swimmer.steepest, 35) << "level, not standing on its tail";
    EXPECT_LT(swimmer.highest - swimmer.lowest, 0.2f) << "without bobbing";
    // The dolphins follow the deer's height and not the water's, so the two checks against the sea
    // level do not apply to them.
    if (!swimmer.atTheSurface) continue;
    EXPECT_GT(swimmer.lowest, City::kSeaLevel - 0.4f) << "its back out of the water";
    EXPECT_LT(swimmer.highest, City::kSeaLevel + 0.1f) << "and the rest in it";
  }
}

TEST_F(SeaTest, ASharkFiresHomingSharksThatFindThePlayer) {
  const Vec3 deer{Sites::kTornado.position.x, 0.2f, City::kQuay.min.y + 2};
  game.Do(fmt::format("warp {} {} {}", deer.x, deer.y, deer.z));
  game.Wait(0.3);
  // A reference, so the condition below reads the current health each time, while `before` keeps
  // the old value.
  float& hp = VandrelManager::Instance()->VStatusScript->DeerHP;
  const float before = hp;
  Object& shark = Template::At("Prefabs/Enemies/DLC_Shark").Instantiate({deer + kRight * 16, AngleAxis(-90, kUp)});

  Ref<SharkMissile> missile;
  float nearest = kInfinity;
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        // Holds on to the first missile it finds and follows that one. The smallest distance is
        // kept merely for the failure message, where it tells a missile that went astray from one
        // that touched without harm.
        if (!missile) missile = Find<SharkMissile>();
        if (missile) nearest = Min(nearest, Distance(missile->object.Position(), VandrelManager::VPosition()));
        return hp < before;
      },
      6))
      << "nearest " << nearest;
  ASSERT_TRUE(missile) << "it was fired";
  // The shark began 16 units away. If it were within 4 now, the harm could have come from its
  // bite.
  EXPECT_GT(Distance(shark.Position(), VandrelManager::VPosition()), 4) << "hurt from afar, not bitten";
  // The missile outlives its hit for a moment. The Ref turns empty once the object has been
  // destroyed.
  EXPECT_TRUE(game.WaitUntil([&] { return !missile; }, 5.5)) << "and it fades";
}

TEST_F(SeaTest, TheDeerSplashesAsItComesIntoTheSeaAndOnlyThen) {
  // A spot on the quay. Facing the liner first makes the held "w" walk the deer over the edge and
  // into the water.
  game.Do("warp 10 0.2 -180");
  game.Do("face Liner");
  game.Wait(0.5);
  EXPECT_TRUE(FindAllNamed("Splash").empty()) << "on the quay";
  game.Do("key w down");
  const Object& deer = VandrelManager::Instance()->VHitboxScript->object;
  ASSERT_TRUE(game.WaitUntil([&] { return !FindAllNamed("Splash").empty(); }, 3));
  const Object& splash = *FindAllNamed("Splash").front();
  // Compared on the ground plane, since the splash and the deer need not be at the same height.
  EXPECT_LT(Distance(Flat(splash.Position()), Flat(deer.Position())), 1.5f);
  EXPECT_LT(deer.Position().z, City::kQuay.min.y) << "off the quay";
  game.Wait(1.5);
  game.Do("key w up");
  // Exactly one after 1.5 seconds of wading checks two things at once: no second splash was made,
  // and the first has not yet gone. The next line allows it 1.5 seconds more to disappear.
  EXPECT_EQ(FindAllNamed("Splash").size(), 1u) << "wading on makes no more";
  EXPECT_TRUE(game.WaitUntil([&] { return FindAllNamed("Splash").empty(); }, 1.5)) << "it ends itself";
}

/// As a player finds them: the minigun and the chainsaw on the quay's edge, each taken up with "Mount" and used with
/// the fire control until its battle is won.
TEST_F(SeaTest, TheWeaponsOnTheQuayStartBothBattlesAndBothAreWonByFighting) {
  VandrelManager& player = *VandrelManager::Instance();
  player.IsNoDamage = true;
  const auto worn = [&] { return player.VEquipCheckerScript->CurrentEquipTypes; };
  const auto take = [&](const Site& site) {
    // Lands 0.6 inland of the weapon, within reach of the "E" that takes it up. The waits let the
    // deer come to rest before the key and the weapon take effect after it.
    game.Do(fmt::format("warp {} 0.4 {}", site.position.x, site.position.z + 0.6f));
    game.Wait(0.3);
    game.Do("key E");
    game.Wait(0.5);
  };

  // The minigun calls the dolphins, with the sea's tune.
  EXPECT_EQ(Music(game), "Town");
  take(Sites::kSeaWeapons[0]);
  ASSERT_EQ(worn(), std::vector{VEquipType::MiniGun});
  EXPECT_EQ(Music(game), "Sea");
  ASSERT_TRUE(Sea().dolphinParent->IsActive());
  ASSERT_EQ(Alive(*Sea().dolphinParent).size(), 3u);

  // Wade out towards them and fire at each in turn until all three are beaten.
  game.Do(fmt::format("warp {} {} {}", Sites::kDolphins.position.x, City::kSeaBed + 0.3f, City::kQuay.min.y - 12));
  game.Do("pad RightTrigger 1");
  EXPECT_TRUE(game.WaitUntil(
      [&] {
        // The condition also does the aiming: at each poll it turns the deer to the first dolphin
        // still standing, so the fire moves on to the next as soon as one is beaten.
        const std::vector<EnemyController*> alive = Alive(*Sea().dolphinParent);
        if (alive.empty()) return true;
        game.Do(fmt::format("face {}", alive.front()->object.Name()));
        return false;
      },
      60))
      << Alive(*Sea().dolphinParent).size() << " dolphins left";
  game.Do("pad RightTrigger 0");
  game.Wait(0.5);
  EXPECT_FALSE(Sea().dolphinActive);
  EXPECT_FALSE(Sea().dolphinParent->IsActive());
  EXPECT_EQ(Music(game), "Town") << "the town's tune comes back";

  // The chainsaw calls the tornado.
  take(Sites::kSeaWeapons[1]);
  ASSERT_FALSE(worn().empty());
  // Checks the last entry and not the whole list, so it does not matter here whether the minigun
  // is still worn.
  EXPECT_EQ(worn().back(), VEquipType::DLC_Chainsaw);
  EXPECT_TRUE(Sea().tornadeActive);
  EXPECT_TRUE(Sea().tornadeParent->IsActive());
  // "Sea2" belongs to both battles at once. The dolphins are beaten, so the tornado by itself
  // brings back "Sea".
  EXPECT_EQ(Music(game), "Sea") << "the sea's tune again, alone";
  Tornado& tornado = *Find<Tornado>();
  // Once its wall has given way, walk into it with the saw running until its core breaks.
  game.Wait(3.5);
  const Vec3 near = tornado.object.Position() + Vec3(0, 0, 8);
  game.Do(fmt::format("warp {} {} {}", near.x, City::kSeaBed + 0.3f, near.z));
  game.Do("face Core");
  game.Do("pad RightTrigger 1");
  game.Do("pad LeftStick 0 1");
  EXPECT_TRUE(game.WaitUntil(
      [&] {
        if (!Sea().tornadeActive) return true;
        // The deer is turned only in its Normal state and while there is a Core to be found. The
        // flag is looked at first, so a broken tornado ends the wait before anything is searched
        // for.
        if (VandrelManager::CurrentSTATEValue() == VSTATE::Normal && FindNamed("Core")) game.Do("face Core");
        return false;
      },
      60))
      << "the tornado still stands";
  game.Do("pad LeftStick 0 0");
  game.Do("pad RightTrigger 0");
  EXPECT_FALSE(tornado.object.IsActive()) << "it blew apart";
  game.Wait(0.5);
  EXPECT_EQ(Music(game), "Town");
  EXPECT_EQ(player.VStatusScript->DeerHP, 100) << "no harm came to the deer";
}

TEST_F(SeaTest, TheShipComesInIsSailedAndIsLeftLevel) {
  DLCShip& ship = *Sea().Ship;
  const Vec3 berth = Sites::kShip.position;
  EXPECT_GT(Distance(ship.object.Position(), berth), 20) << "it starts out at sea";
  // The ship has been under way since the scene began. The fixture has used up half a second
  // already, so this wait ends shortly after the arrival.
  game.Wait(ship.duration);
  EXPECT_LT(Distance(ship.object.Position(), berth), 0.1f);

  // Treading on the plate by the sushi bar makes the plates race round.
  const Vec3 plate = ship.shipSwitch->object.Position();
  game.Do(fmt::format("warp {} {} {}", plate.x, plate.y + 0.3f, plate.z));
  // The speed has to equal the set one exactly, so being on the way to it is not enough. The rail
  // is checked after it and must already have changed as well.
  EXPECT_TRUE(game.WaitUntil([&] { return ship.sushi->speed == ship.fastSpeed; }, 2));
  EXPECT_EQ(ship.sushiRail->speed, ship.fastSpeed);
  game.Do(fmt::format("warp {} {} {}", plate.x, plate.y + 0.3f, plate.z - 3));
  EXPECT_TRUE(game.WaitUntil([&] { return ship.sushi->speed == ship.normalSpeed; }, 2));

  VehicleChanger& steamer = *ship.vehicleChangerTransform->Get<VehicleChanger>();
  // Wade up to its side and climb aboard.
  const Vec3 side = Flat(steamer.object.Position() + steamer.object.Right() * 4.5f) + kUp * (City::kSeaBed + 0.2f);
  game.Do(fmt::format("warp {} {} {}", side.x, side.y, side.z));
  game.Wait(0.3);
  game.Do("key E");
  game.Wait(0.8);
  ASSERT_EQ(VandrelManager::CurrentSTATEValue(), VSTATE::Ride);
  ASSERT_TRUE(steamer.newObj);
  EXPECT_EQ(ship.object.Parent(), steamer.newObj.Get()) << "the deck goes with the boat";
  // The deck's own collider is off while the ship hangs below the boat, and has to be on again
  // after the landing.
  EXPECT_FALSE(ship.colliders[0]->Enabled());

  const Vec3 start = ship.object.Position();
  game.Do("pad LeftStick 0 1");
  EXPECT_TRUE(game.WaitUntil([&] { return Distance(ship.object.Position(), start) > 25; }, 12)) << "it sails";
  game.Do("pad LeftStick 0 0");
  game.Wait(1);
  game.Do("key E");
  game.Wait(1);
  EXPECT_NE(VandrelManager::CurrentSTATEValue(), VSTATE::Ride);
  EXPECT_EQ(ship.object.Parent(), nullptr);
  // Sailing may tilt the deck along with the boat. An upright axis of length 1 has y = 1, so this
  // allows next to no tilt once the deer has left.
  EXPECT_NEAR(ship.object.Up().y, 1, 1e-4f) << "it is left level";
  EXPECT_TRUE(ship.colliders[0]->Enabled());
  // The ship stays where it was left and does not go back to its berth.
  EXPECT_GT(Distance(ship.object.Position(), berth), 20);
}

}  // namespace
}  // namespace vandrel
