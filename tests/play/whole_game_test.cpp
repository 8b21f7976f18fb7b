#include "combat/bosses/boss_deer_manager.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "content/items/equipment/item_models.h"
#include "content/scenes/city/sites.h"
#include "drive/brawler.h"
#include "engine/physics/collider.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/ui_animation.h"
#include "packages/timeline/timeline.h"
#include "play/cube_solver.h"
#include "play/fights.h"
#include "player/equipment/v_equip_checker.h"
#include "player/human/avatar/ui_controller_demo.h"
#include "world/city_timeline_manager.h"
#include "world/ending/credit_scroller2.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/minigames/othello.h"
#include "world/minigames/othello_manager.h"
#include "world/minigames/othello_select.h"
#include "world/rhino_has_health_bar.h"
#include "world/space_manager.h"
#include "world/steam_achievements.h"
#include "world/thrill_manager.h"
#include "world/zone_manager.h"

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

  /// Wrecks its way to level A, kicking with the gamepad as a player would, and skips the police's arrival there.
  testing::AssertionResult RaiseToLevelA() {
    constexpr double kLongestWreck = 1500;
    const auto reached = [] { return ThrillManager::Instance()->CurrentDisasterLV >= DisasterLevel::A; };
    if (!Brawler(game).PlayUntil(reached, kLongestWreck)) {
      return testing::AssertionFailure() << "still at level " << EnumName(ThrillManager::Instance()->CurrentDisasterLV);
    }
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

  /// Checks that an achievement is still to be earned, does the deed, and checks that the deed earned it.
  void Earns(ACHVType type, const std::function<void()>& deed) {
    SCOPED_TRACE(EnumName(type));
    EXPECT_FALSE(IsUnlocked(type)) << "before its deed";
    deed();
    EXPECT_TRUE(IsUnlocked(type));
  }

  /// Both deer, in their own scene, up to the cut-scene that ends their fight.
  void BeatTheTwoDeer() {
    ASSERT_TRUE(SkipCutScene("E"));
    Invulnerable();
    BossDeerManager& fight = *BossDeerManager::Instance();
    ASSERT_TRUE(fights::KickDeerUntil(
        game, [&] { return fight.IsPlayed_Stand; }, 240))
        << game.State().ToJson() << " with the first deer at " << fight.deer1->HP;
    ASSERT_TRUE(SkipCutScene("BossDeerStand"));
    ASSERT_TRUE(fights::KickDeerUntil(
        game, [&] { return fight.IsPlayed_End; }, 400))
        << game.State().ToJson();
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

  /// After a quiet minute and a half the city offers a gift, which pauses the game until it is declined.
  void DeclineAnyGift() {
    if (const Ref<Object> box = FindNamed("Ad Box"); box && box->IsActive()) {
      game.Do("click \"Decline Gift\"");
      game.Wait(0.2);
    }
  }

  // The side activities, each ending where it began. Each is a player's deed that earns an achievement.

  /// Plays Reversi against the cow, always turning the most stones, and goes back to the city.
  void BeatTheCowAtReversi() {
    ASSERT_TRUE(UseZone(ZoneType::Othello, "Zone Othello"));
    ASSERT_TRUE(Reaches("Othello", 10));
    Othello& board = *Find<Othello>();
    OthelloManager& front = *OthelloManager::Instance();
    const auto press = [&](const std::string& line) {
      game.Do(line);
      game.Wait(0.1);
    };
    // The pointer over the square that is copied onto the board, before there is a board.
    const Vec3 square = Camera::Main()->WorldToViewportPoint(board.cellTemplate->Position());
    press(fmt::format("mouse {} {}", square.x - 0.01f, 0.99f - square.y));
    press(fmt::format("mouse {} {}", square.x, 1 - square.y));
    press("click Skip");
    press("key Space");  // Against the cow.
    ASSERT_EQ(front.currentPhase, OthelloManager::Phase::Battle);
    const int size = board.MATRIX_NUM;
    for (int moves = 0; front.currentPhase == OthelloManager::Phase::Battle; ++moves) {
      ASSERT_LT(moves, 80);
      if (board.IsCowTurn()) {
        game.WaitUntil([&] { return !board.IsCowTurn() || front.currentPhase != OthelloManager::Phase::Battle; }, 8);
        continue;
      }
      // Corners first and the squares beside them last; among the rest, the most stones turned.
      const auto worth = [&](int x, int y) {
        const auto edge = [&](int i) { return i == 0 || i == size - 1; };
        const auto nextToEdge = [&](int i) { return i == 1 || i == size - 2; };
        int value = board.CountStone(x, y);
        if (edge(x) && edge(y))
          value += 100;
        else if ((nextToEdge(x) || edge(x)) && (nextToEdge(y) || edge(y)))
          value -= 50;
        else if (edge(x) || edge(y))
          value += 10;
        return value;
      };
      glm::ivec2 best{-1, -1};
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          if (board.CountStone(x, y) > 0 && (best.x < 0 || worth(x, y) > worth(best.x, best.y))) best = {x, y};
        }
      }
      if (best.x < 0) {
        game.Wait(0.2);
        continue;
      }
      const glm::ivec2 cursor = board.OthelloSelectScript->currentPosition;
      const int right = (best.y - cursor.x + size) % size, down = (best.x - cursor.y + size) % size;
      for (int i = 0; i < right; ++i) press("key Right");
      for (int i = 0; i < down; ++i) press("key Down");
      press("key Space");
    }
    EXPECT_GT(board.black_count, board.white_count) << "the cow won";
    press("key Down");
    press("key Space");  // Back to the city.
    ASSERT_TRUE(Reaches("City Future", 30));
  }

  /// Reads the puzzle's pages, shuffles the deer, turns it back whole and goes back to the city.
  void SolveTheCube() {
    ASSERT_TRUE(UseZone(ZoneType::AnimalPuzzle, "Zone AnimalPuzzle"));
    ASSERT_TRUE(Reaches("Animal Puzzle", 10));
    const auto press = [&](const std::string& line) {
      game.Do(line);
      game.Wait(0.15);
    };
    for (int page = 0; page < 3; ++page) press("key Space");
    press("key Space");  // The deer.
    press("key E");
    CubeManager& cube = *Find<CubeManager>();
    ASSERT_TRUE(game.WaitUntil([&] { return cube.hasStarted && !cube.isShuffling; }, 30));
    const std::vector<int> turns = Solver(cube, cube.rotate180() ? 180 : 90).Solve(Solver::Read(cube));
    for (const int axis : turns) {
      press(std::array{"key Left", "key Up", "key Right"}[axis]);
      ASSERT_TRUE(game.WaitUntil([&] { return !cube.isRotating; }, 2));
    }
    EXPECT_TRUE(cube.isCompleted);
    press("key Escape");
    ASSERT_TRUE(Press("Back To City"));
    ASSERT_TRUE(Reaches("City Future", 30));
  }

  /// Puts the pickup at the deer's feet and presses "Mount".
  void Take(VEquipType type) {
    const int taken = SteamAchievements::Instance()->countGun;
    for (int attempt = 0; attempt < 3 && SteamAchievements::Instance()->countGun == taken; ++attempt) {
      DeclineAnyGift();
      const Object& deer = VandrelManager::Instance()->object;
      const Vec3 at = Flat(VandrelManager::VPosition() + deer.Forward() * 0.3f);
      game.Do(fmt::format("spawn {} {} 0 {}", PickupPath(type), at.x, at.z));
      game.Wait(0.2);
      game.Do("key E");
      game.Wait(0.2);
    }
  }

  /// Holds "Mount" until every worn item has come off.
  void TakeEverythingOff() {
    game.Do("key E down");
    game.WaitUntil([] { return VandrelManager::Instance()->VEquipCheckerScript->CurrentEquipTypes.empty(); }, 10);
    game.Do("key E up");
    game.Wait(0.3);
  }

  /// Turns player and camera toward a place.
  void FaceTowards(Vec3 place) {
    Object& aim = Scenes::Active().Create("Aim", place);
    game.Do("face Aim");
    aim.Destroy();
  }

  /// Steps up to the side of a vehicle or animal, and presses "Mount".
  testing::AssertionResult Ride(const Object& thing, float halfWidth) {
    DeclineAnyGift();
    const Vec3 at = Flat(thing.Position() + thing.Right() * (halfWidth + 1));
    game.Do(fmt::format("warp {} 0.3 {}", at.x, at.z));
    game.Wait(0.3);
    game.Do("key E");
    if (!game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Ride); }, 2)) {
      return testing::AssertionFailure() << "not on " << thing.Name() << " at " << fmt::format("{}", thing.Position())
                                         << " but " << EnumName(VandrelManager::CurrentSTATEValue()) << " at "
                                         << fmt::format("{}", VandrelManager::VPosition());
    }
    return testing::AssertionSuccess();
  }

  void GetOff() {
    game.Do("key E");
    game.WaitUntil([] { return !VandrelManager::StateEquals(VSTATE::Ride); }, 2);
    game.Wait(0.5);
  }

  /// The deer on one plate and the cow, led there, on the other call the robot.
  void CallTheRobot() {
    game.Do(fmt::format("warp {} 0.3 {}", Sites::kRobotSwitches[0].position.x, Sites::kRobotSwitches[0].position.z));
    game.Wait(2.5);
    FindNamed("Cow_Milk")->SetPosition(Sites::kRobotSwitches[1].position + kUp * 0.6f);
    ASSERT_TRUE(SkipCutScene("Robo"));
    game.Do(fmt::format("warp {} 0.3 {}", Sites::kRobot.position.x, Sites::kRobot.position.z - 3));
    game.Wait(0.3);
    game.Do("key E");
    ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Ride); }, 2));
  }

  Ref<EnemyController> Spawn(EnemyType type, Vec3 at, std::string name) {
    const Ref<EnemyController> enemy = EnemyManager::EnemyPrefabFromType(type).Instantiate({at}).Get<EnemyController>();
    enemy->object.SetName(std::move(name));
    return enemy;
  }

  /// Runs at the enemy and kicks it until it dies.
  testing::AssertionResult KickDown(const Ref<EnemyController>& enemy, double seconds = 20) {
    if (fights::PlayUntil(
            game, [&] { return !enemy || enemy->HP <= 0; }, seconds,
            [&] {
              DeclineAnyGift();
              fights::Step(game, enemy->object.Position(), 2.4f);
            })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << enemy->object.Name() << " stands with " << enemy->HP;
  }

  /// Each civilian, met face to face, is befriended with "Up".
  void Befriend(int civilians) {
    for (int i = 0; i < civilians; ++i) {
      DeclineAnyGift();
      const Vec3 at = VandrelManager::VPosition() + Vec3(0, 0, 3);
      const std::string name = fmt::format("Passer-by {}", i);
      const Ref<EnemyController> civilian = Spawn(i % 2 ? EnemyType::CivilFemale : EnemyType::CivilMale, at, name);
      game.Wait(0.3);
      for (int attempt = 0; attempt < 3 && !civilian->EnemyAgentController()->IsFriend(); ++attempt) {
        game.Do(fmt::format("face \"{}\"", name));
        game.Wait(0.3);
        game.Do("key Up");
        game.Wait(0.3);
      }
      EXPECT_TRUE(civilian->EnemyAgentController()->IsFriend()) << i;
      game.Do("warp 8 0.3 0");
      game.Wait(0.2);
      // Away from the friends, who follow.
      game.Do(fmt::format("warp {} 0.3 {}", 10 * (i % 3), -16 - 6 * i));
      game.Wait(0.3);
    }
  }

  /// Sends for that many of an enemy, a few at a time, and kicks each down.
  void KickDownMany(EnemyType type, int count) {
    for (int i = 0; i < count; ++i) {
      const Vec3 at = VandrelManager::VPosition() + AngleAxis(37.f * i, kUp) * Vec3(0, 0.3f, 4);
      const Ref<EnemyController> enemy = Spawn(type, at, fmt::format("{} {}", EnumName(type), i));
      game.Wait(0.2);
      ASSERT_TRUE(KickDown(enemy)) << i;
    }
  }

  /// Shoots the rhino open, and each rhino inside it, until the last holds its sword.
  testing::AssertionResult OpenTheRhinos() {
    game.Do(fmt::format("warp {} 0.3 {}", Sites::kRhino.position.x, Sites::kRhino.position.z - 10));
    game.Wait(0.5);
    const auto rhino = []() -> Ref<RhinoHasHealthBar> {
      for (const Ref<RhinoHasHealthBar>& each : FindAll<RhinoHasHealthBar>()) {
        if (!each->hasBreak) return each;
      }
      return nullptr;
    };
    const bool opened = game.WaitUntil(
        [&] {
          DeclineAnyGift();
          if (const Ref<RhinoHasHealthBar> next = rhino()) {
            const Ref<Collider> body = next->object.GetInChildren<Collider>();
            const Vec3 centre = body ? body->GetBounds().Center() : next->object.Position();
            if (Distance(Flat(centre), Flat(VandrelManager::VPosition())) > 6) {
              game.Do(fmt::format("warp {} 0.3 {}", centre.x, centre.z - 4));
              game.Wait(0.3);
            }
            FaceTowards(centre);
            game.Do("pad RightTrigger 1");
            game.Wait(0.2);
            game.Do("pad RightTrigger 0");
          }
          return IsUnlocked(ACHVType::Rhinosaber);
        },
        60);
    game.Do("pad RightTrigger 0");
    if (opened) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rhino stays shut at " << (rhino() ? rhino()->Generation : -1);
  }

  /// Swims out to the big fish with a pistol and shoots it.
  testing::AssertionResult ShootTheBigFish() {
    Take(VEquipType::DesertEagle);
    const Vec3 sea = Sites::kBigFish.position;
    game.Do(fmt::format("warp {} {} {}", sea.x, sea.y + 0.5f, sea.z));
    const bool sunk = game.WaitUntil(
        [&] {
          if (!FindNamed("Dunkleosteus")) return true;
          DeclineAnyGift();
          FaceTowards(FindNamed("Dunkleosteus")->Position());
          game.Do("pad RightTrigger 1");
          game.Wait(0.2);
          game.Do("pad RightTrigger 0");
          return IsUnlocked(ACHVType::Dunkleosteus);
        },
        60);
    game.Do("pad RightTrigger 0");
    game.Do("warp 0 0.3 0");
    game.Wait(0.5);
    if (sunk) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the big fish swims on";
  }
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
  for (const ACHVType type : EnumValues<ACHVType>()) EXPECT_FALSE(IsUnlocked(type)) << EnumName(type);

  // The present, with its side activities.
  Earns(ACHVType::Self_sacrifice, [&] { ASSERT_TRUE(SkipCutScene("E", 10)); });
  Earns(ACHVType::The_Divine_Move, [&] { BeatTheCowAtReversi(); });
  Earns(ACHVType::Genius, [&] { SolveTheCube(); });
  if (HasFatalFailure()) return;
  Invulnerable();
  Earns(ACHVType::God_Disguised_as_a_Cow, [&] {
    ASSERT_TRUE(Ride(*FindNamed("Cow_Milk"), 0.3f));
    GetOff();
  });
  Earns(ACHVType::Kept_You_Waiting, [&] {
    CallTheRobot();
    GetOff();
  });
  Earns(ACHVType::Deer_hunting, [&] {
    for (int taken = 0; taken < 30; ++taken) {
      EXPECT_FALSE(IsUnlocked(ACHVType::Deer_hunting)) << taken;
      Take(taken % 2 ? VEquipType::MaxPower : VEquipType::Boots);
    }
    EXPECT_EQ(SteamAchievements::Instance()->countGun, 30);
  });
  Earns(ACHVType::Counting_Sheep, [&] { KickDownMany(EnemyType::Sheep, 100); });
  Earns(ACHVType::Like_a_Truck, [&] { KickDownMany(EnemyType::Koala_Big, 1); });
  Earns(ACHVType::Big_Time_Monkey, [&] { KickDownMany(EnemyType::BigSaru, 1); });
  Earns(ACHVType::Dunkleosteus, [&] { EXPECT_TRUE(ShootTheBigFish()); });
  Earns(ACHVType::Rhinosaber, [&] { EXPECT_TRUE(OpenTheRhinos()); });
  TakeEverythingOff();

  // Level A brings the giant dog to its gate.
  ASSERT_TRUE(RaiseToLevelA());
  Earns(ACHVType::Town_Musicians_of_Bremen, [&] {
    game.Do("warp 90 0.2 40");
    game.Do("face BossDogGate");
    game.Do("pad LeftStick 0 1");
    ASSERT_TRUE(SkipCutScene("BossDog"));
    game.Do("pad LeftStick 0 0");
    ASSERT_TRUE(fights::BeatTheDog(game)) << game.State().ToJson();
    game.Wait(3);
  });
  if (HasFatalFailure()) return;
  // Friends made after the fight, so that they do not get between the deer and the dog.
  Earns(ACHVType::Dead_or_Deer, [&] {
    game.Do("warp 0 0.3 -10");
    Befriend(10);
  });

  // The portal opens with a crate on the dog's plate and the deer on its own, and leads to the future.
  const Vec3 dogPlate = Sites::kPortalSwitches[1].position, deerPlate = Sites::kPortalSwitches[0].position;
  game.Do(fmt::format("spawn Prefabs/Items/Crate {} 1 {}", dogPlate.x, dogPlate.z));
  game.Wait(2.5);
  game.Do(fmt::format("warp {} {} {}", deerPlate.x, deerPlate.y + 0.3f, deerPlate.z));
  ASSERT_TRUE(SkipCutScene("TimeTravel"));
  ASSERT_TRUE(UseZone(ZoneType::TimeTravel, "Zone TimeTravel"));
  ASSERT_TRUE(game.WaitUntil([] { return EraManager::Instance() && EraManager::CurrentEra() == EraType::Future; }, 15));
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
  ASSERT_TRUE(game.WaitUntil(
      [] { return BigBossFighterManager::Instance()->currentTimeline == BigBossFighterManager::Instance()->dontShot; },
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
  Earns(ACHVType::The_Trudeer_Show, [&] { RollTheCredits(60); });
  if (HasFatalFailure()) return;

  // Back at the title, the boss button leads to the deer again; shooting the rival rolls the other credits.
  ASSERT_TRUE(Press("Boss"));
  ASSERT_TRUE(Reaches("City Future BossDeer", 10));
  BeatTheTwoDeer();
  if (HasFatalFailure()) return;
  WinTheCommandBattle();
  if (HasFatalFailure()) return;
  Earns(ACHVType::_13th_Deer, [&] {
    ASSERT_TRUE(Press("Shoot"));
    RollTheCredits(90);
  });
  if (HasFatalFailure()) return;

  // After space the dragon wakes in the city; the big cows it burns turn into beef, the last of them with the
  // achievement for having all the others.
  ASSERT_TRUE(Press("Start"));
  ASSERT_TRUE(Reaches("City Future", 15));
  Invulnerable();
  ASSERT_TRUE(Ride(*FindNamed("Dragon"), 0.3f));
  EXPECT_FALSE(IsUnlocked(ACHVType::I_am_Vandrel));
  Earns(ACHVType::_100_BEEF, [&] {
    for (int cow = 0; cow < 4; ++cow) {
      EXPECT_FALSE(IsUnlocked(ACHVType::_100_BEEF)) << cow;
      const Object& dragon = *FindNamed("Dragon");
      const Vec3 ahead = Flat(dragon.Position() + dragon.Forward() * 12) + kUp * 0.3f;
      const Ref<EnemyController> big = Spawn(EnemyType::Cow_Big_Future, ahead, fmt::format("Big Cow {}", cow));
      game.Do("pad RightTrigger 1");
      EXPECT_TRUE(game.WaitUntil([&] { return !big || big->HP <= 0; }, 20)) << cow;
      game.Do("pad RightTrigger 0");
      game.Wait(1);
    }
    EXPECT_EQ(SteamAchievements::Instance()->countBeef, 4);
  });
  for (const ACHVType type : EnumValues<ACHVType>()) {
    if (type == ACHVType::Other) continue;
    EXPECT_TRUE(IsUnlocked(type)) << EnumName(type);
  }
  EXPECT_TRUE(SteamAchievements::Instance()->popupAll->IsActive());
  RecordProperty("secondsOfPlay", static_cast<int>(Time::Real() - start));
}

}  // namespace
}  // namespace vandrel
