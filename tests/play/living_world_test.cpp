/*
 * Checks what the city offers beside its waves, and what of it outlasts a scene: switch puzzles,
 * travel between the eras, zones, skins, achievements and the way in from the title. Tests act
 * through text commands or directly on the managers, then read managers, saves and logs. A scene
 * change replaces managers and objects, so they are looked up again afterwards. To know that the
 * change is over, tests keep a Ref to the old scene, which turns null when that scene is gone, and
 * wait for a manager of the new one.
 */
#include <gmock/gmock.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/projectiles/particle_homing.h"
#include "content/scenes/city/sites.h"
#include "engine/core/enum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/disk.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_changer.h"
#include "framework/scene_managers.h"
#include "framework/ui/ui_animation.h"
#include "play/play_through.h"
#include "player/riding/v_vehicle.h"
#include "player/v_status.h"
#include "player/vandrel_manager.h"
#include "world/achievements_ugui.h"
#include "world/city_timeline_manager.h"
#include "world/era_manager.h"
#include "world/steam_achievements.h"
#include "world/thrill_manager.h"
#include "world/zone_manager.h"
#include "world/zones.h"
#include "world/zones/switch.h"
#include "world/zones/switch_watchers.h"

namespace vandrel {
namespace {

Vec3 PlayerAt() { return VandrelManager::Instance()->object.Position(); }
bool InCutScene() { return CityTimelineManager::Instance()->IsTimelinePlaying(); }
bool IsSaved(const char* key) { return SaveDataManager::Instance()->Load(key, false); }
bool IsUnlocked(ACHVType type) { return SteamAchievements::Instance()->IsUnlocked(type); }

class LivingWorld : public testing::Test {
 protected:
  // Arrives 0.3 above the place, so that the player comes down onto a plate from above.
  void Warp(Vec3 place) { game.Do(fmt::format("warp {} {} {}", place.x, place.y + 0.3f, place.z)); }

  /// Goes into a zone and presses "Mount" there.
  void UseZone(ZoneType zone) {
    // A zone's object is named after its enum value, as in "Zone Bread". The key is pressed after
    // the manager reports that zone, since before that there is nothing for it to act on.
    game.Do(fmt::format("warp \"Zone {}\"", EnumName(zone)));
    ASSERT_TRUE(game.WaitUntil([zone] { return ZoneManager::CurrentZoneType() == zone; }, 1)) << EnumName(zone);
    game.Do("key E");
  }

  void WaitForCutScene(const char* name) {
    const auto playing = [&] {
      // The state holds null here while nothing plays, so that is checked before the name is read.
      const Data cutScene = game.State()["cutScene"];
      return !cutScene.IsNull() && cutScene.Text() == name;
    };
    ASSERT_TRUE(game.WaitUntil(playing, 5)) << name;
    game.Wait(0.5);
    game.Do("key Escape");
    // Callers go on with the cut-scene over, and so also test that skipping it keeps its results.
    ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 1));
    game.Wait(0.3);
  }

  /// Through the tunnel into the other era's city.
  void TimeTravel(EraType to) {
    // Something has to be equipped beforehand, or the check below for an empty list would prove
    // nothing.
    game.Do("save EquipedItemIndex [1]");
    UseZone(ZoneType::TimeTravel);
    game.Wait(1);
    EXPECT_TRUE(EraManager::IsTravering());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(game.State()["music"].Text(), "Warp");
    EXPECT_TRUE(SaveDataManager::Instance()->Load(SaveKeyUtility::EquipedItemIndex, Data()).Items().empty());

    // The tunnel streams on through the pause, and the player can do nothing.
    const Ref<MeshRenderer> tunnel = FindNamed("Time Tunnel")->Get<MeshRenderer>();
    ASSERT_TRUE(tunnel->IsActiveAndEnabled());
    // Taken before the wait below, to compare with: the texture must have moved on after a second
    // of stopped time, and the player must not have, though W was held.
    const Vec2 offset = tunnel->SharedMaterial()->textureOffset;
    const Vec3 place = PlayerAt();
    game.Do("key W down");
    game.Wait(1);
    game.Do("key W up");
    EXPECT_NE(tunnel->SharedMaterial()->textureOffset, offset);
    EXPECT_LT(Distance(PlayerAt(), place), 0.01f);
    // This makes six seconds of waiting, 1 + 1 + 4, through which the old era must stay current.
    // The new one then has up to six more.
    game.Wait(4);
    EXPECT_EQ(EraManager::CurrentEra(), to == EraType::Future ? EraType::Normal : EraType::Future) << "seven seconds";
    // There is no manager for a moment between two scenes, so the instance is tested before its
    // era is asked for.
    ASSERT_TRUE(game.WaitUntil([to] { return EraManager::Instance() && EraManager::CurrentEra() == to; }, 6));
    game.Wait(0.5);
  }

  void DieAndRetry() {
    VandrelManager::Instance()->VStatusScript->KillDeer();
    // The button may not exist yet, so it has to be found before it can be asked whether it is
    // active.
    ASSERT_TRUE(game.WaitUntil([] { return FindNamed("Retry") && FindNamed("Retry")->IsActive(); }, 10));
    game.Wait(1);
    AwaitNewScene([&] { game.Do("click Retry"); });
  }

  void AwaitNewScene(const std::function<void()>& change) {
    // Must be taken before the change is started, or it could already be the new scene, and the
    // wait for its end would time out.
    const Ref<Scene> old = Scenes::Active();
    change();
    ASSERT_TRUE(game.WaitUntil([&] { return !old && ZoneManager::Instance(); }, 10));
    game.Wait(0.5);
  }

  PlayThrough game{{.scene = "City Future"}};
};

TEST(Future, SparksLeapFromThePortalToItsNearerCoil) {
  PlayThrough game({.scene = "City Future"});
  // Set before the reload, this decides the era that the next scene is built in.
  EraManager::ArrivingEra() = EraType::Future;
  SceneChanger::Reload();
  ASSERT_TRUE(game.WaitUntil([] { return EraManager::Instance() && EraManager::CurrentEra() == EraType::Future; }, 10));
  game.Wait(2);
  const auto& arcs = *Find<particleHomingMultiTarget>();
  ASSERT_TRUE(arcs.object.IsActive()) << "the portal is open in the future";
  ParticleSystem& sparks = *arcs.object.Get<ParticleSystem>();
  int checked = 0, towardCoil = 0;
  for (const Particle& spark : sparks.Particles()) {
    // Sparks within 1.5 of the portal are left out, as they have hardly begun to turn toward a
    // coil.
    if (Distance(spark.position, arcs.object.Position()) < 1.5f) continue;
    Vec3 nearest = arcs.target[0]->Position();
    if (Distance(spark.position, arcs.target[1]->Position()) < Distance(spark.position, nearest))
      nearest = arcs.target[1]->Position();
    ++checked;
    // Both vectors have length one, so the product is the cosine of the angle between them: above
    // 0.7 means within about 45 degrees of the nearer coil. The bool adds one or nothing.
    towardCoil += Dot(Normalized(spark.velocity), Normalized(nearest - spark.position)) > 0.7f;
  }
  // At least six sparks must count, so that the majority below means something. The half is
  // rounded down: of 7 sparks, 4 must fly toward a coil.
  ASSERT_GT(checked, 5);
  // Flying straight on, hardly one in six would.
  EXPECT_GT(towardCoil, checked / 2) << towardCoil << " of " << checked;
}

TEST_F(LivingWorld, ThePortalsPuzzleLeadsToTheFutureAndBackAlsoAfterRetries) {
  game.Wait(0.5);
  const SwitchTimeTravel& machine = *Find<SwitchTimeTravel>();
  EXPECT_FALSE(machine.portal->ActiveSelf());

  // A crate on the dog's plate lights its cable; the deer on its own plate opens the portal.
  game.Do(fmt::format("spawn Prefabs/Items/Crate {} 1 {}", Sites::kPortalSwitches[1].position.x,
                      Sites::kPortalSwitches[1].position.z));
  // Gives the crate time to drop from height 1 and press the plate.
  game.Wait(2.5);
  EXPECT_TRUE(machine.switch_Dog->IsPressed());
  EXPECT_EQ(machine.Cable_Dog[0]->SharedMaterial(), machine.on);
  // Each cable follows its own plate, and one plate alone must neither light the other's cable nor
  // start the cut-scene.
  EXPECT_EQ(machine.Cable_Deer[0]->SharedMaterial(), machine.off);
  EXPECT_FALSE(InCutScene());
  Warp(Sites::kPortalSwitches[0].position);
  WaitForCutScene("TimeTravel");
  EXPECT_TRUE(machine.portal->ActiveSelf());
  EXPECT_TRUE(IsSaved(SaveKeyUtility::TimeTravelOpened));

  TimeTravel(EraType::Future);
  EXPECT_TRUE(IsSaved(SaveKeyUtility::TimeTraveled));
  // Looked up anew, as `machine` belongs to the scene that was left and must not be used from here
  // on.
  const SwitchTimeTravel& future = *Find<SwitchTimeTravel>();
  EXPECT_TRUE(future.portal->ActiveSelf()) << "open from the start";
  EXPECT_EQ(future.Cable_Deer[0]->SharedMaterial(), future.on);
  // In the future both plates count as pressed, though nothing was put on them in this scene.
  EXPECT_TRUE(future.switch_Deer->IsPressed() && future.switch_Dog->IsPressed());

  DieAndRetry();
  EXPECT_EQ(EraManager::CurrentEra(), EraType::Future);

  TimeTravel(EraType::Normal);
  // Coming back through the portal ends at that zone's spawn point, not at the player's usual
  // start.
  const Vec3 arrival = ZoneManager::Instance()->zones->ZoneInfos.at(ZoneType::TimeTravel).SpawnTransform->Position();
  EXPECT_LT(Distance(Flat(PlayerAt()), Flat(arrival)), 1) << "at the portal";
  EXPECT_TRUE(Find<SwitchTimeTravel>()->portal->ActiveSelf());

  DieAndRetry();
  EXPECT_EQ(EraManager::CurrentEra(), EraType::Normal);
  // The zone of arrival is used up by the first arrival, so after the retry the player is back at
  // the start.
  EXPECT_LT(Distance(PlayerAt(), Sites::kPlayerStart.position), 2) << "a retry arrives at no zone";
}

TEST_F(LivingWorld, TheDeerAndACowCallTheRobotWhichCanBeRidden) {
  game.Wait(0.5);
  const SwitchCallRobo& call = *Find<SwitchCallRobo>();
  EXPECT_FALSE(call.robo->ActiveSelf());

  Warp(Sites::kRobotSwitches[0].position);
  game.Wait(2.5);
  EXPECT_TRUE(call.Switches[0]->IsPressed());
  EXPECT_FALSE(InCutScene()) << "the cow's plate is still up";

  // Led onto its plate, the cow keeps it down after it has walked on.
  Object& cow = *FindNamed("Cow_Milk");
  // Dropped from 0.6 above the plate, so that the cow lands on it as a walking one would press it.
  cow.SetPosition(Sites::kRobotSwitches[1].position + kUp * 0.6f);
  WaitForCutScene("Robo");
  EXPECT_TRUE(call.robo->ActiveSelf());
  EXPECT_TRUE(IsSaved(SaveKeyUtility::Robo));

  game.Do(fmt::format("warp {} 0.3 {}", Sites::kRobot.position.x, Sites::kRobot.position.z - 3));
  game.Wait(0.3);
  game.Do("key E");
  ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Ride); }, 2));
  EXPECT_TRUE(IsUnlocked(ACHVType::Kept_You_Waiting));

  // The robot has to come back from the saved flag, with neither plate pressed again and without a
  // second cut-scene.
  AwaitNewScene(SceneChanger::Reload);
  game.Wait(2);
  EXPECT_TRUE(Find<SwitchCallRobo>()->robo->ActiveSelf()) << "it waits where it was called";
  EXPECT_FALSE(InCutScene());
}

TEST_F(LivingWorld, EachSkinZoneAndTheBakeryChangeTheDeer) {
  game.Wait(0.5);
  const std::pair<ZoneType, SkinType> table[] = {{ZoneType::DLC_Skin_Tiger, SkinType::Tiger},
                                                 {ZoneType::DLC_Skin_Bear, SkinType::Bear},
                                                 {ZoneType::DLC_Skin_You, SkinType::You},
                                                 {ZoneType::DLC_Skin_Giraffe, SkinType::Giraffe}};
  for (const auto& [zone, skin] : table) {
    UseZone(zone);
    game.Wait(0.5);
    EXPECT_EQ(VandrelManager::CurrentSkin(), skin) << EnumName(zone);
  }
  UseZone(ZoneType::Bread);
  WaitForCutScene("Bread");
  // Read after the cut-scene was skipped, so the skin must change even when it is not watched to
  // its end.
  EXPECT_EQ(VandrelManager::CurrentSkin(), SkinType::Bread);
}

TEST_F(LivingWorld, AScenePutsThePlayerAtTheSavedZoneOnceAndIgnoresAZoneItLacks) {
  game.Wait(0.5);
  game.Do("save CurrentZoneType \"Othello\"");
  AwaitNewScene(SceneChanger::Reload);
  const Vec3 spawn = FindNamed("Zone Othello")->FindChild("Spawn")->Position();
  EXPECT_LT(Distance(Flat(PlayerAt()), Flat(spawn)), 1);
  // The fallback is deliberately another zone than the expected one: a missing key would read as
  // Othello and fail, so the scene must really have stored Other.
  EXPECT_EQ(SaveDataManager::Instance()->Load(SaveKeyUtility::CurrentZoneType, ZoneType::Othello), ZoneType::Other);

  // The normal era has no deer boss.
  game.Do("save CurrentZoneType \"BossDeer\"");
  AwaitNewScene(SceneChanger::Reload);
  // An unknown zone is reported in the log once, and the player then starts at the usual place.
  EXPECT_EQ(game.Count("そんなzoneはない"), 1);
  EXPECT_LT(Distance(PlayerAt(), Sites::kPlayerStart.position), 2);
}

std::string AchievementLog() {
  // A file that is not there yet reads as an empty text, so a test fails at its matcher and prints
  // what it got.
  return Host::Current().GetDisk().Read(Host::Current().Info().dataDirectory + "/achievement.txt").value_or("");
}

TEST(Achievements, ADeedUnlocksItsAchievementOnceWithItsPopupAndItLastsThroughARestart) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  SteamAchievements& achievements = *SteamAchievements::Instance();
  // The second ride repeats the deed, and must neither show the popup nor log anything. The cow is
  // looked up in each round, as it may have moved.
  for (int ride = 0; ride < 2; ++ride) {
    Object& cow = *FindNamed("Cow_Milk");
    game.Do(fmt::format("warp {} 0.3 {}", cow.Position().x + 2, cow.Position().z));
    game.Wait(0.3);
    game.Do("key E");
    ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Ride); }, 2)) << ride;
    EXPECT_EQ(achievements.popup->IsActive(), ride == 0) << "only the first time";
    // The same key gets off again, which leaves the player free to mount in the next round.
    game.Do("key E");
    game.Wait(achievements.popWaitTime + 1);
    EXPECT_FALSE(achievements.popup->IsActive());
  }
  // The expression has to match the whole log, so a second line from the second ride would fail
  // here.
  EXPECT_THAT(AchievementLog(), testing::MatchesRegex("SteamACHV_12,God Disguised as a Cow,True,[-0-9 :]+\n"));

  game.Restart();
  game.Wait(0.5);
  // `achievements` refers to the manager from before the restart, so the new instance is asked.
  EXPECT_TRUE(SteamAchievements::Instance()->IsUnlocked(ACHVType::God_Disguised_as_a_Cow));
  SteamAchievements::Instance()->DoAchievements(true);
  EXPECT_TRUE(
      SteamAchievements::Instance()->AchievementsUGUIs[ToInt(ACHVType::God_Disguised_as_a_Cow)]->toggle->ActiveSelf());
}

TEST(Achievements, TheNormalErasFirstPoliceCutSceneIsASelfSacrifice) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  game.Do("save CharaEditAfter true");
  SceneChanger::Reload();
  ASSERT_TRUE(game.WaitUntil([] { return InCutScene(); }, 10));
  // The cut-scene is left to run to its end, which may take 40 seconds, and is not skipped.
  ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 40));
  game.Wait(0.5);
  EXPECT_TRUE(IsUnlocked(ACHVType::Self_sacrifice));
  EXPECT_TRUE(SteamAchievements::Instance()->popup->IsActive());
}

TEST(Future, EachLevelHasItsOwnPoliceCutSceneMusicAndFutureWave) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  EraManager::ArrivingEra() = EraType::Future;
  const Ref<Scene> old = Scenes::Active();
  SceneChanger::Reload();
  ASSERT_TRUE(game.WaitUntil([&] { return !old && ThrillManager::Instance(); }, 10));
  game.Wait(0.5);
  ASSERT_EQ(EraManager::CurrentEra(), EraType::Future);
  VandrelManager::Instance()->IsNoDamage = true;

  for (const auto& [level, music] : {std::pair{DisasterLevel::D, "FutureD"},
                                     {DisasterLevel::C, "FutureC"},
                                     {DisasterLevel::B, "FutureB"},
                                     {DisasterLevel::A, "LevelA"}}) {
    SCOPED_TRACE(EnumName(level));
    ThrillManager& thrill = *ThrillManager::Instance();
    // Fills the meter exactly to the level's threshold, so the rows must rise here too.
    thrill.AddThrill(thrill.NecessaryThrill[ToInt(level) - 1] - thrill.CurrentThrill);
    ASSERT_TRUE(game.WaitUntil([] { return InCutScene(); }, 2));
    EXPECT_EQ(game.State()["cutScene"].Text(), EnumName(level));
    ASSERT_TRUE(game.WaitUntil([] { return !InCutScene(); }, 15));
    game.Wait(1);
    EXPECT_EQ(game.State()["music"].Text(), music);
    std::set<EnemyType> kinds;
    for (const Ref<EnemyController>& enemy :
         SpawnParentManager::Instance()->Enemies->GetAllInChildren<EnemyController>()) {
      // The kind is noted before the HP is looked at, so an enemy that has already fallen still
      // counts as sent.
      kinds.insert(enemy->enemyType);
      if (enemy->HP > 0) enemy->GetDamage(1e6f);
    }
    EXPECT_FALSE(kinds.contains(EnemyType::Car_Panda) || kinds.contains(EnemyType::Rabbit) ||
                 kinds.contains(EnemyType::Cow_Big))
        << "the present's police stay in the present";
    // From C on both kinds must be in the wave, while at D they must not both be there. The big
    // cow of the future joins from B on.
    EXPECT_EQ(kinds.contains(EnemyType::Car_Panda_2) && kinds.contains(EnemyType::Rabbit_2), level >= DisasterLevel::C);
    EXPECT_EQ(kinds.contains(EnemyType::Cow_Big_Future), level >= DisasterLevel::B);
    game.Wait(2);
  }
}

TEST(Achievements, TheHundredthSheepCountsTheSheepAndTheCountIsKept) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  // Starts at 98 so that two sheep are enough. The check in the loop comes before the hit, so it
  // covers 98 and then 99, and the second hit makes it 100.
  SteamAchievements::Instance()->countSheep = 98;
  for (int sheep = 0; sheep < 2; ++sheep) {
    game.Do("spawn Prefabs/Enemies/Sheep 4 0.5 -8");
    game.Wait(0.5);
    EXPECT_FALSE(IsUnlocked(ACHVType::Counting_Sheep)) << sheep;
    for (const Ref<EnemyController>& enemy : FindAll<EnemyController>()) {
      // Picks the sheep out by type, as the search covers all enemies in the scene, and passes
      // over those already dead.
      if (enemy->enemyType == EnemyType::Sheep && enemy->HP > 0) enemy->GetDamage(1e6f);
    }
    game.Wait(1);
  }
  EXPECT_TRUE(IsUnlocked(ACHVType::Counting_Sheep));
  EXPECT_THAT(AchievementLog(), testing::HasSubstr("SteamACHV_10,Counting Sheep,True,"));
  game.Restart();
  game.Wait(0.5);
  // The restart must not bring back a count from before the last hits.
  EXPECT_EQ(SteamAchievements::Instance()->countSheep, 100) << "kept when the scene ended";
}

TEST(Achievements, TheTitleOpensThePanelInPlaceOfItsMenu) {
  PlayThrough game;
  game.Wait(1);
  game.Do("click Achievements");
  game.Wait(0.5);
  EXPECT_TRUE(SteamAchievements::IsOpen());
  // The title's menu cannot be found while the panel is open, and must be there again after it
  // closes.
  EXPECT_FALSE(FindNamed("Title Panel"));
  EXPECT_EQ(Time::Scale(), 0);
  game.Do("click Close");
  game.Wait(0.5);
  EXPECT_FALSE(SteamAchievements::IsOpen());
  EXPECT_TRUE(FindNamed("Title Panel"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(Future, TheTitleStartsTheFutureOnceThePlayerHasTravelled) {
  PlayThrough game;
  game.Wait(0.5);
  for (const bool travelled : {false, true}) {
    game.Do(fmt::format("save TimeTraveled {}", travelled));
    game.Do("save DoneCharaEdit true");
    // Held before the click, so that the wait ends when the title is really gone and not while it
    // is still being left.
    const Ref<Scene> title = Scenes::Active();
    game.Do("click Start");
    ASSERT_TRUE(game.WaitUntil([&] { return !title && EraManager::Instance(); }, 10));
    EXPECT_EQ(EraManager::CurrentEra(), travelled ? EraType::Future : EraType::Normal);
    // Returns to the title for the second round, in which the same game goes on with the flag now
    // true.
    game.Do("load Title");
    game.Wait(1);
  }
}

TEST(Future, TheArenaLeadsToTheDeerBossOnceTheFuturesTopLevelWasReached) {
  PlayThrough game({.scene = "City Future"});
  game.Wait(0.5);
  // The zone is registered even while it is closed, so its entry in the map does not show that it
  // can be entered; its object does.
  EXPECT_TRUE(Find<Zones>()->ZoneInfos.contains(ZoneType::BossDog));
  EXPECT_FALSE(FindNamed("Zone BossDog")) << "closed before level A";
  // Saved before the reload, so that the new scene is built with the boss zone open.
  game.Do("save ReachedLV_A_Future true");
  EraManager::ArrivingEra() = EraType::Future;
  const Ref<Scene> old = Scenes::Active();
  SceneChanger::Reload();
  ASSERT_TRUE(game.WaitUntil([&] { return !old && ZoneManager::Instance(); }, 10));
  game.Wait(0.5);
  EXPECT_FALSE(Find<Zones>()->ZoneInfos.contains(ZoneType::BossDog));

  game.Do("warp \"Zone BossDeer\"");
  ASSERT_TRUE(game.WaitUntil([] { return ZoneManager::CurrentZoneType() == ZoneType::BossDeer; }, 1));
  game.Do("key E");
  game.Wait(1);
  // The way to the boss uses the same travelling state as the portal, but with a tunnel of its
  // own.
  EXPECT_TRUE(EraManager::IsTravering());
  EXPECT_TRUE(FindNamed("Deer Tunnel")->IsActive());
  EXPECT_FALSE(FindNamed("Time Tunnel"));
  // Othello is again just the fallback, so Other must have been stored and no zone is waiting as
  // the next place of arrival.
  EXPECT_EQ(SaveDataManager::Instance()->Load(SaveKeyUtility::CurrentZoneType, ZoneType::Othello), ZoneType::Other);
}

}  // namespace
}  // namespace vandrel
