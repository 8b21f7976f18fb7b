#include "combat/bosses/boss_deer_manager.h"
#include "content/scenes/city/sites.h"
#include "drive/brawler.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "packages/timeline/timeline.h"
#include "player/human/avatar/ui_controller_demo.h"
#include "play/fights.h"
#include "world/city_timeline_manager.h"
#include "world/ending/credit_scroller2.h"
#include "world/era_manager.h"
#include "world/space_manager.h"
#include "world/steam_achievements.h"
#include "world/thrill_manager.h"
#include "world/zone_manager.h"
#include "world/zones/switch_watchers.h"

namespace vandrel {
namespace {

bool InCutScene() { return CityTimelineManager::Instance() && CityTimelineManager::Instance()->IsTimelinePlaying(); }
bool IsUnlocked(ACHVType type) { return SteamAchievements::IsUnlocked(type); }

/// A new player's game: every change of scene comes from the game itself, as the player's doing.
class WholeGame : public testing::Test {
 protected:
  std::string Scene() { return game.State()["scene"].Text(); }

  /// Waits for the game to move on to that scene, and for it to settle.
  testing::AssertionResult Reaches(std::string_view scene, double seconds) {
    if (!game.WaitUntil([&] { return Scene() == scene; }, seconds)) {
      return testing::AssertionFailure() << "still in " << Scene() << " and not " << scene;
    }
    game.Wait(0.5);
    return testing::AssertionSuccess();
  }

  testing::AssertionResult Press(std::string_view widget, double seconds = 5) {
    const std::string name(widget);
    if (!game.WaitUntil([&] { return FindNamed(name) && FindNamed(name)->IsActive(); }, seconds)) {
      return testing::AssertionFailure() << "no " << name << " in " << Scene();
    }
    game.Do(fmt::format("click \"{}\"", name));
    return testing::AssertionSuccess();
  }

  /// Waits for the city's cut-scene of that name and skips it with "Menu".
  testing::AssertionResult SkipCutScene(std::string_view name, double seconds = 5) {
    const auto playing = [&] {
      const Data cutScene = game.State()["cutScene"];
      return !cutScene.IsNull() && cutScene.Text() == name;
    };
    if (!game.WaitUntil(playing, seconds)) return testing::AssertionFailure() << "no cut-scene " << name;
    game.Wait(0.5);
    game.Do("key Escape");
    if (!game.WaitUntil([] { return !InCutScene(); }, 2)) return testing::AssertionFailure() << name << " goes on";
    game.Wait(0.3);
    return testing::AssertionSuccess();
  }

  /// Wrecks its way to level A in one go, and skips the police's arrival.
  testing::AssertionResult RaiseToLevelA() {
    ThrillManager& thrill = *ThrillManager::Instance();
    game.Do(fmt::format("thrill {}", thrill.NecessaryThrill[ToInt(DisasterLevel::A) - 1] - thrill.CurrentThrill));
    return SkipCutScene("A");
  }

  /// Walks into a zone and presses "Mount" there.
  testing::AssertionResult UseZone(ZoneType zone, const char* place) {
    game.Do(fmt::format("warp \"{}\"", place));
    if (!game.WaitUntil([zone] { return ZoneManager::CurrentZoneType() == zone; }, 2)) {
      return testing::AssertionFailure() << "not in the zone " << EnumName(zone);
    }
    game.Do("key E");
    return testing::AssertionSuccess();
  }

  void Invulnerable() { VandrelManager::Instance()->IsNoDamage = true; }

  /// Both deer, in their own scene, up to the cut-scene that ends their fight.
  void BeatTheTwoDeer() {
    ASSERT_TRUE(SkipCutScene("E"));
    Invulnerable();
    BossDeerManager& fight = *BossDeerManager::Instance();
    ASSERT_TRUE(fights::KickDeerUntil(game, [&] { return fight.IsPlayed_Stand; }, 240)) << game.State().ToJson();
    ASSERT_TRUE(SkipCutScene("BossDeerStand"));
    ASSERT_TRUE(fights::KickDeerUntil(game, [&] { return fight.IsPlayed_End; }, 400)) << game.State().ToJson();
    ASSERT_TRUE(SkipCutScene("BossDeerEnd"));
    ASSERT_TRUE(Reaches("City Future BossDeer 2", 10));
  }

  /// The command battle's opening, the battle itself and its end, up to the choice.
  void WinTheCommandBattle() {
    BigBossFighterManager& battle = *BigBossFighterManager::Instance();
    for (const Ref<Timeline>& intro : {battle.intro1, battle.intro2}) {
      ASSERT_TRUE(game.WaitUntil([&] { return battle.currentTimeline == intro; }, 3));
      game.Wait(0.5);
      game.Do("key Escape");
    }
    ASSERT_TRUE(game.WaitUntil([&] { return !battle.IsTimelinePlaying() && Time::Scale() == 1; }, 3));
    ASSERT_TRUE(fights::WinTheCommandBattle(game, 300));
    ASSERT_TRUE(game.WaitUntil([&] { return battle.currentTimeline == battle.end; }, 3));
    game.Wait(1);
    game.Do("key Escape");
    ASSERT_TRUE(game.WaitUntil([&] { return battle.choiceButton->IsOpen(); }, 2));
  }

  /// Waits for the credits' buttons, speeds the roll up to its end and goes back to the title.
  void RollTheCredits(double seconds) {
    ASSERT_TRUE(game.WaitUntil([] { return Find<CreditScroller2>() && Find<CreditScroller2>()->isStarted; }, seconds));
    const CreditScroller2& roll = *Find<CreditScroller2>();
    ASSERT_TRUE(game.WaitUntil([&] { return roll.ButtonParent->ActiveSelf(); }, 10));
    game.Wait(0.5);
    ASSERT_TRUE(Press("Faster"));
    ASSERT_TRUE(game.WaitUntil([&] { return roll.isFin; }, 30));
    ASSERT_TRUE(Press("To Title"));
    ASSERT_TRUE(Reaches("Title", 10));
  }

  PlayThrough game;
};

TEST_F(WholeGame, FromAnEmptyDataDirectoryThroughEveryStageToTheCredits) {
  const double start = Time::Real();
  game.Wait(1);
  ASSERT_TRUE(Press("Start"));
  ASSERT_TRUE(Reaches("Character Edit", 5));

  ASSERT_TRUE(Press("Done"));
  ASSERT_TRUE(game.WaitUntil([] { return !UIControllerDEMO::Instance()->isTimelinePlaying; }, 20));
  game.Wait(0.3);
  ASSERT_TRUE(Press("Yes"));
  ASSERT_TRUE(Reaches("City Future", 5));
  EXPECT_EQ(EraManager::CurrentEra(), EraType::Normal);

  // The city: the police's first visit, then level A, which brings the giant dog to its gate.
  ASSERT_TRUE(SkipCutScene("E", 10));
  EXPECT_TRUE(IsUnlocked(ACHVType::Self_sacrifice));
  Invulnerable();
  ASSERT_TRUE(RaiseToLevelA());
  game.Do("warp 90 0.2 40");
  game.Do("face BossDogGate");
  game.Do("pad LeftStick 0 1");
  ASSERT_TRUE(SkipCutScene("BossDog"));
  game.Do("pad LeftStick 0 0");
  ASSERT_TRUE(fights::BeatTheDog(game)) << game.State().ToJson();
  game.Wait(3);
  EXPECT_TRUE(IsUnlocked(ACHVType::Town_Musicians_of_Bremen));

  // The portal opens with a crate on the dog's plate and the deer on its own, and leads to the future.
  const Vec3 dogPlate = Sites::kPortalSwitches[1].position, deerPlate = Sites::kPortalSwitches[0].position;
  game.Do(fmt::format("spawn Prefabs/Items/Crate {} 1 {}", dogPlate.x, dogPlate.z));
  game.Wait(2.5);
  game.Do(fmt::format("warp {} {} {}", deerPlate.x, deerPlate.y + 0.3f, deerPlate.z));
  ASSERT_TRUE(SkipCutScene("TimeTravel"));
  ASSERT_TRUE(UseZone(ZoneType::TimeTravel, "Zone TimeTravel"));
  ASSERT_TRUE(game.WaitUntil([] { return EraManager::Instance() && EraManager::CurrentEra() == EraType::Future; },
                             15));
  game.Wait(1);

  // The future's level A opens the way to the two deer.
  Invulnerable();
  ASSERT_TRUE(RaiseToLevelA());
  ASSERT_TRUE(UseZone(ZoneType::BossDeer, "Way in"));
  ASSERT_TRUE(Reaches("City Future BossDeer", 15));
  BeatTheTwoDeer();
  if (HasFatalFailure()) return;

  // Sparing the rival leads to space, and the last battle there to the hospital and its credits.
  WinTheCommandBattle();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Press("Spare"));
  ASSERT_TRUE(game.WaitUntil([] { return BigBossFighterManager::Instance()->currentTimeline ==
                                         BigBossFighterManager::Instance()->dontShot; },
                             3));
  game.Wait(1);
  game.Do("key Escape");
  ASSERT_TRUE(Reaches("Space", 10));
  game.Do("key Escape");
  ASSERT_TRUE(game.WaitUntil([] { return SpaceManager::Instance()->battleTimeline->IsPlaying(); }, 3));
  Invulnerable();
  Brawler brawler(game);
  ASSERT_TRUE(brawler.PlayUntil([] { return CityTimelineManager::Instance()->currentTimeline != nullptr; }, 200));
  ASSERT_TRUE(Reaches("Hospital", 40));
  RollTheCredits(60);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(IsUnlocked(ACHVType::The_Trudeer_Show));

  // Back at the title, the boss button leads to the deer again; shooting the rival rolls the other credits.
  ASSERT_TRUE(Press("Boss"));
  ASSERT_TRUE(Reaches("City Future BossDeer", 10));
  BeatTheTwoDeer();
  if (HasFatalFailure()) return;
  WinTheCommandBattle();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Press("Shoot"));
  RollTheCredits(90);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(IsUnlocked(ACHVType::_13th_Deer));
  RecordProperty("seconds", std::to_string(Time::Real() - start));
}

}  // namespace
}  // namespace vandrel
