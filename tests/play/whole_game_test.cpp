#include "combat/bosses/boss_deer_manager.h"
#include "combat/enemies/enemy_agent_controller.h"
#include "combat/enemy_editor_manager.h"
#include "content/items/equipment/item_models.h"
#include "content/items/grabbables.h"
#include "content/scenes/city/sites.h"
#include "drive/brawler.h"
#include "engine/physics/collider.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/ui_animation.h"
#include "packages/timeline/timeline.h"
#include "play/cube_solver.h"
#include "play/fights.h"
#include "play/reversi_search.h"
#include "player/equipment/v_equip_checker.h"
#include "player/human/avatar/ui_controller_demo.h"
#include "player/human/v_grab_checker.h"
#include "player/v_treasure_checker.h"
#include "vehicles/v_vehicle_controller.h"
#include "vehicles/vehicle_changer.h"
#include "world/city_timeline_manager.h"
#include "world/ending/credit_scroller2.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"
#include "world/hamster_has_health_bar.h"
#include "world/minigames/othello.h"
#include "world/minigames/othello_cell.h"
#include "world/minigames/othello_manager.h"
#include "world/minigames/othello_select.h"
#include "world/power_plant.h"
#include "world/rhino_has_health_bar.h"
#include "world/slave_rotator.h"
#include "world/space_manager.h"
#include "world/steam_achievements.h"
#include "world/thrill_manager.h"
#include "world/zone_manager.h"
#include "world/zones/switch.h"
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
      return testing::AssertionFailure() << "still in " << Scene() << " and not " << scene
                                         << (IsUp("Treasure Popup") ? " under the treasure popup" : "") << ": "
                                         << game.State().ToJson();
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

  /// Walks into a zone and presses "Mount" there, first turning down the gift box if it has come up and paused the
  /// game, as a player would.
  /// `taken`, where given, tells that the zone answered: a pickup within reach takes the press before the zone does.
  testing::AssertionResult UseZone(ZoneType zone, const char* place, const std::function<bool()>& taken = {}) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      DeclineAnyGift();
      game.Do(fmt::format("warp \"{}\"", place));
      if (!game.WaitUntil([zone] { return ZoneManager::CurrentZoneType() == zone; }, 2)) continue;
      DeclineAnyGift();
      game.Do("key E");
      // A chest that lay within reach took the press: open it, as a player would, and press again.
      if (IsUp("Treasure Popup")) {
        game.Do("click \"Open Chest\"");
        game.Wait(0.5);
        continue;
      }
      // So did a box that came up while the key was down.
      if (IsUp("Ad Box")) continue;
      if (!taken || game.WaitUntil(taken, 1)) return testing::AssertionSuccess();
    }
    const VandrelManager& player = *VandrelManager::Instance();
    return testing::AssertionFailure() << "not taken by the zone " << EnumName(zone)
                                       << (player.VTreasureChecker->CanGetTreasure() ? ", a chest in reach" : "")
                                       << (player.VEquipCheckerScript->CanEquip() ? ", an item in reach" : "") << ": "
                                       << game.State().ToJson();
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
  static bool IsUp(const std::string& dialog) {
    const Ref<Object> box = FindNamed(dialog);
    return box && box->IsActive();
  }

  void DeclineAnyGift() {
    if (IsUp("Ad Box")) {
      game.Do("click \"Decline Gift\"");
      game.Wait(0.2);
    }
  }

  // The side activities, each ending where it began. Each is a player's deed that earns an achievement.

  /// Plays Reversi against the cow, each move chosen by looking ahead, and goes back to the city.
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
      std::vector<std::vector<Stone>> stones(size, std::vector<Stone>(size));
      for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) stones[x][y] = board.board[x][y]->stone;
      }
      const std::optional<ReversiSearch::Move> move = ReversiSearch(stones).Best();
      if (!move) {
        game.Wait(0.2);
        continue;
      }
      const glm::ivec2 best{move->x, move->y};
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
    // A gift offered just then would pause the game and take the key.
    DeclineAnyGift();
    game.Do("key E");
    game.WaitUntil([] { return !VandrelManager::StateEquals(VSTATE::Ride); }, 2);
    game.Wait(0.5);
  }

  /// Rides the cow from its pasture to its plate and gets off there, which sets the cow down on the plate, and it
  /// stays down; then steps onto the deer's plate: the robot comes.
  void CallTheRobot() {
    const Vec3 cowPlate = Sites::kRobotSwitches[1].position, deerPlate = Sites::kRobotSwitches[0].position;
    Ref<VehicleChanger> ridden;
    for (const Ref<VehicleChanger>& each : FindAll<VehicleChanger>(Inactive::Include)) {
      if (each->newObj) ridden = each;
    }
    ASSERT_TRUE(ridden && ridden->object.Name() == "Cow_Milk") << "not on the cow";
    VehicleChanger& cow = *ridden;
    const Object& copy = *cow.newObj;
    const Object& getOff = *copy.Get<VVehicleController>()->GetOffPosition;
    // Steers so that the side the rider gets off on comes over the plate, slowing down at the end.
    const bool there = game.WaitUntil(
        [&] {
          DeclineAnyGift();
          const Vec3 way = Flat(cowPlate - getOff.Position()), ahead = Flat(copy.Forward());
          // Not while a gift is offered: the game stands still under it, and the cow rolls on once it is declined.
          if (Length(way) < 0.8f && !IsUp("Ad Box")) return true;
          const float turn = glm::degrees(std::atan2(Cross(ahead, way).y, Dot(ahead, way)));
          game.Do(fmt::format("pad LeftStick {} {}", Clamp(turn / 30, -1.f, 1.f), Length(way) < 6 ? 0.3f : 1.f));
          game.Wait(0.05);
          return false;
        },
        60);
    game.Do("pad LeftStick 0 0");
    ASSERT_TRUE(there) << "the cow is at " << fmt::format("{}", copy.Position());
    GetOff();
    const Switch& plate = *Find<SwitchCallRobo>()->Switches[1];
    ASSERT_TRUE(game.WaitUntil(
        [&] {
          DeclineAnyGift();
          return plate.IsPressed();
        },
        3))
        << "the cow is set down at " << fmt::format("{}", cow.object.Position());
    game.Do(fmt::format("warp {} 0.3 {}", deerPlate.x, deerPlate.z));
    ASSERT_TRUE(SkipCutScene("Robo"));
    game.Do(fmt::format("warp {} 0.3 {}", Sites::kRobot.position.x, Sites::kRobot.position.z - 3));
    game.Wait(0.3);
    game.Do("key E");
    ASSERT_TRUE(game.WaitUntil([] { return VandrelManager::StateEquals(VSTATE::Ride); }, 2));
  }

  /// Runs toward a place, steering with the stick, until `there`.
  bool RunUntil(Vec3 place, const std::function<bool()>& there, double seconds) {
    return fights::PlayUntil(game, there, seconds, [&] {
      DeclineAnyGift();
      const Vec3 stick = AngleAxis(-Yaw(Camera::Main()->object.Forward()), kUp) *
                         Normalized(Flat(place - VandrelManager::VPosition()));
      game.Do(fmt::format("pad LeftStick {} {}", stick.x, stick.z));
      game.Wait(1.0 / 60);
    });
  }

  /// Stands up beside the portal's nearer crate, picks it up and tosses it onto the dog's plate on the run, then walks
  /// off. Nothing of the deer's may touch the plate, for stepping off it would let it up again under the crate.
  void TossACrateOntoTheDogsPlate() {
    const Switch& plate = *Find<SwitchTimeTravel>()->switch_Dog;
    const Object& base = *plate.object.Parent();
    Ref<Object> crate;
    for (const Ref<Object>& each : FindAllNamed("Crate")) {
      if (each->Get<RigidBody>() &&
          (!crate || Distance(each->Position(), base.Position()) < Distance(crate->Position(), base.Position()))) {
        crate = each;
      }
    }
    ASSERT_TRUE(crate) << "no crate by the portal";
    const VGrabChecker& hands = *VandrelManager::Instance()->VGrabCheckerScript;
    // How far from the plate, along either of its sides, the deer lets go.
    constexpr float kLetGo = 2.8f, kRunUp = 5;
    for (int attempt = 0; attempt < 5 && !plate.IsPressed(); ++attempt) {
      const Vec3 beside = Flat(crate->Position() + Vec3(0, 0, 1.1f));
      game.Do(fmt::format("warp {} 0.3 {}", beside.x, beside.z));
      FaceTowards(crate->Position());
      game.Wait(0.3);
      game.Do("key \"Left Shift\" down");
      game.Wait(0.9);
      ASSERT_TRUE(hands.isGrabing && hands.CurrentGrab->object.Parent() == crate) << "the crate is not in hand";
      const Vec3 side = Flat(base.InverseTransformPoint(crate->Position()));
      const Vec3 runUp = base.TransformPoint(side * (kRunUp / std::max(Length(side), 0.1f)));
      EXPECT_TRUE(RunUntil(
          runUp, [&] { return Distance(Flat(VandrelManager::VPosition()), Flat(runUp)) < 0.5f; }, 10));
      game.Do("pad LeftStick 0 0");
      game.Wait(0.5);
      const auto reach = [&] {
        const Vec3 local = base.InverseTransformPoint(VandrelManager::VPosition());
        return std::max(std::abs(local.x), std::abs(local.z));
      };
      EXPECT_TRUE(RunUntil(
          base.Position(), [&] { return reach() < kLetGo; }, 5));
      game.Do("pad LeftStick 0 0");
      game.Do("key \"Left Shift\" up");
      game.Wait(1.5);
      const Vec3 away = Flat(VandrelManager::VPosition() * 2.f - base.Position());
      RunUntil(
          away, [&] { return Distance(Flat(VandrelManager::VPosition()), Flat(away)) < 0.5f; }, 3);
      game.Do("pad LeftStick 0 0");
      game.Wait(1.2);
    }
    EXPECT_TRUE(plate.IsPressed()) << "the crate is at " << fmt::format("{}", crate->Position());
  }

  /// Flies the dragon at each big cow in turn and breathes fire on it, until that many have turned into beef.
  void BurnTheBigCows(int cows) {
    const Object& dragon = *FindNamed("Dragon");
    const auto cow = Nearest({EnemyType::Cow_Big_Future});
    const auto beef = [] { return SteamAchievements::Instance()->countBeef; };
    EXPECT_TRUE(fights::PlayUntil(
        game, [&] { return beef() >= cows || !cow(); }, 120,
        [&] {
          DeclineAnyGift();
          EXPECT_EQ(IsUnlocked(ACHVType::_100_BEEF), beef() >= 4) << beef() << " beef";
          const Ref<Object> next = cow();
          const Vec3 way = Flat(next->Position() - dragon.Position()), ahead = Flat(dragon.Forward());
          const bool close = Length(way) < 12;
          const Vec3 stick =
              AngleAxis(-Yaw(Camera::Main()->object.Forward()), kUp) * Normalized(way) * (close ? 0.3f : 1.f);
          game.Do(fmt::format("pad LeftStick {} {}", stick.x, stick.z));
          const bool facing = Dot(Normalized(ahead), Normalized(way)) > std::cos(glm::radians(20.f));
          game.Do(fmt::format("pad RightTrigger {}", close && facing ? 1 : 0));
          game.Wait(0.1);
        }))
        << beef() << " beef";
    game.Do("pad RightTrigger 0");
    EXPECT_EQ(beef(), cows);
  }

  /// The nearest of the scene's living enemies of those types.
  static std::function<Ref<Object>()> Nearest(std::initializer_list<EnemyType> types) {
    return [types = std::vector(types)] {
      Ref<Object> nearest;
      float best = 0;
      for (const Ref<EnemyController>& enemy : FindAll<EnemyController>()) {
        if (enemy->HP <= 0 || std::ranges::count(types, enemy->enemyType) == 0) continue;
        const float distance = Distance(enemy->object.Position(), VandrelManager::VPosition());
        if (!nearest || distance < best) nearest = enemy->object, best = distance;
      }
      return nearest;
    };
  }

  /// Runs at what `target` names and kicks it, until `done`.
  testing::AssertionResult KickUntil(const std::function<Ref<Object>()>& target, const std::function<bool()>& done,
                                     double seconds) {
    if (fights::PlayUntil(game, done, seconds, [&] {
          DeclineAnyGift();
          if (const Ref<Object> next = target()) return fights::Step(game, next->Position(), 2.4f);
          game.Wait(0.2);
        })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "still standing: " << (target() ? target()->Name() : "nobody in sight");
  }

  /// In the editor's booth, sets how many of a type the wave of a level sends, as "Type at Level".
  void EditTheWave(const std::string& field, int count) {
    ASSERT_TRUE(UseZone(ZoneType::EnemyEditor, "Zone EnemyEditor", EnemyEditorManager::IsOpen));
    ASSERT_TRUE(game.WaitUntil([] { return EnemyEditorManager::IsOpen(); }, 2)) << "the booth stays shut";
    ASSERT_TRUE(Press("Edit Counts"));
    game.Wait(0.2);
    ASSERT_TRUE(Press(field));
    game.Do(fmt::format("type {}", count));
    game.Do("key Return");
    EXPECT_EQ(FindNamed(field)->Get<InputField>()->Value(), std::to_string(count));
    ASSERT_TRUE(Press("Menu Cover"));  // Back to the menu half.
    game.Wait(0.2);
    ASSERT_TRUE(Press("Close Editor"));
    ASSERT_TRUE(game.WaitUntil([] { return !EnemyEditorManager::IsOpen() && Time::Scale() == 1; }, 2));
  }

  /// Meets that many of the city's people face to face, nearest first, and befriends each with "Up". A friend that
  /// runs to the deer may bowl the next one over first, which then runs off; then the next nearest will do.
  void Befriend(int civilians) {
    std::vector<Ref<EnemyController>> knockedOver;
    for (int i = 0; i < civilians; ++i) {
      DeclineAnyGift();
      Ref<EnemyController> civilian;
      float nearest = 0;
      for (const Ref<EnemyController>& one : FindAll<EnemyController>()) {
        if (one->enemyType != EnemyType::CivilMale && one->enemyType != EnemyType::CivilFemale) continue;
        if (one->HP <= 0 || one->EnemyAgentController()->IsFriend() || std::ranges::count(knockedOver, one)) continue;
        const float distance = Distance(one->object.Position(), VandrelManager::VPosition());
        if (!civilian || distance < nearest) civilian = one, nearest = distance;
      }
      ASSERT_TRUE(civilian) << "nobody left to befriend after " << i;
      const float unhurt = civilian->HP;
      for (int attempt = 0; attempt < 5 && civilian && !civilian->EnemyAgentController()->IsFriend(); ++attempt) {
        const Object& body = civilian->object;
        // From in front first, then from each side in turn, as someone else may stand in the way.
        const Vec3 at = Flat(body.Position() + Euler(0, attempt * 90.f, 0) * body.Forward() * 2.5f);
        game.Do(fmt::format("warp {} 0.3 {}", at.x, at.z));
        FaceTowards(body.Position() + kUp);
        game.Wait(0.2);
        game.Do("key Up");
        game.Wait(0.3);
      }
      if (civilian && !civilian->EnemyAgentController()->IsFriend() && civilian->HP < unhurt &&
          knockedOver.size() < 2) {
        knockedOver.push_back(civilian);
        --i;
        continue;
      }
      EXPECT_TRUE(civilian && civilian->EnemyAgentController()->IsFriend()) << i;
    }
  }

  /// Shoots at whatever `target` names until `done`, from a few steps behind it and a little to its side.
  testing::AssertionResult ShootAt(const std::function<Ref<Object>()>& target, const std::function<bool()>& done,
                                   double seconds) {
    const bool hit = fights::PlayUntil(game, done, seconds, [&] {
      DeclineAnyGift();
      const Ref<Object> next = target();
      if (!next) return game.Wait(0.2);
      const Ref<Collider> body = next->GetInChildren<Collider>();
      const Vec3 centre = body ? body->GetBounds().Center() : next->Position();
      // Always from its side: from behind, an opened shell's back wall takes the shots.
      const Vec3 spot = Flat(centre - next->Right() * 5.f) + Vec3(0, 0.3f, 0);
      if (Distance(Flat(spot), Flat(VandrelManager::VPosition())) > 1.5f) {
        game.Do(fmt::format("warp {} {} {}", spot.x, spot.y, spot.z));
        game.Wait(0.3);
      }
      FaceTowards(centre);
      game.Do("pad RightTrigger 1");
      game.Wait(0.2);
      game.Do("pad RightTrigger 0");
    });
    game.Do("pad RightTrigger 0");
    return hit ? testing::AssertionSuccess() : testing::AssertionFailure() << "still standing";
  }

  /// Kicks both hamsters off their wheels and the televisions away from the capstan: with the power gone the monkey
  /// comes out of the plant, and is kicked down.
  void CutThePowerAndBeatTheMonkey() {
    PowerPlant& plant = *PowerPlant::Instance();
    const auto running = [] {
      Ref<Object> next;
      for (const Ref<HamsterHasHealthBar>& hamster : FindAll<HamsterHasHealthBar>()) {
        if (!hamster->hasBreak) next = hamster->object;
      }
      return next;
    };
    game.Do(
        fmt::format("warp {} 0.3 {}", Sites::kHamsterWheels[0].position.x + 4, Sites::kHamsterWheels[0].position.z));
    ASSERT_TRUE(KickUntil(
        running, [&] { return !running(); }, 60))
        << "a hamster runs on";
    const SlaveRotator& capstan = *Find<SlaveRotator>();
    const auto pusher = [&] {
      return capstan.SlaveParent->ChildCount() > 0 ? Ref<Object>(capstan.SlaveParent->Child(0)) : Ref<Object>();
    };
    ASSERT_TRUE(KickUntil(
        pusher, [&] { return capstan.isStoped; }, 60))
        << capstan.SlaveParent->ChildCount() << " push on";
    ASSERT_TRUE(game.WaitUntil([&] { return plant.Saru->IsActive(); }, 2)) << "the lights stay on";
    const Ref<EnemyController> saru = plant.Saru->Get<EnemyController>();
    ASSERT_TRUE(saru);
    ASSERT_TRUE(KickUntil([&] { return plant.Saru; }, [&] { return !saru || saru->HP <= 0; }, 40));
  }

  /// Shoots the rhino open, and each rhino inside it, until the last holds its sword.
  testing::AssertionResult OpenTheRhinos() {
    game.Do(fmt::format("warp {} 0.3 {}", Sites::kRhino.position.x, Sites::kRhino.position.z - 10));
    game.Wait(0.5);
    const auto rhino = []() -> Ref<Object> {
      for (const Ref<RhinoHasHealthBar>& each : FindAll<RhinoHasHealthBar>()) {
        if (!each->hasBreak) return each->object;
      }
      return nullptr;
    };
    if (ShootAt(
            rhino, [] { return IsUnlocked(ACHVType::Rhinosaber); }, 120))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rhino stays shut at "
                                       << (rhino() ? rhino()->Get<RhinoHasHealthBar>()->Generation : -1);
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
  Earns(ACHVType::God_Disguised_as_a_Cow, [&] { ASSERT_TRUE(Ride(*FindNamed("Cow_Milk"), 0.3f)); });
  Earns(ACHVType::Kept_You_Waiting, [&] {
    CallTheRobot();
    GetOff();
  });
  if (HasFatalFailure()) return;
  Earns(ACHVType::Deer_hunting, [&] {
    for (int taken = 0; taken < 30; ++taken) {
      EXPECT_FALSE(IsUnlocked(ACHVType::Deer_hunting)) << taken;
      Take(taken % 2 ? VEquipType::MaxPower : VEquipType::Boots);
    }
    EXPECT_EQ(SteamAchievements::Instance()->countGun, 30);
  });
  Earns(ACHVType::Big_Time_Monkey, [&] { CutThePowerAndBeatTheMonkey(); });
  TakeEverythingOff();

  // Level A brings the giant dog to its gate, and a big koala with its wave.
  ASSERT_TRUE(RaiseToLevelA());
  Earns(ACHVType::Like_a_Truck, [&] {
    EXPECT_TRUE(KickUntil(
        Nearest({EnemyType::Koala_Big}), [] { return IsUnlocked(ACHVType::Like_a_Truck); }, 60));
  });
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
  Earns(ACHVType::Dead_or_Deer, [&] { Befriend(10); });
  Earns(ACHVType::Dunkleosteus, [&] { EXPECT_TRUE(ShootTheBigFish()); });
  Earns(ACHVType::Rhinosaber, [&] { EXPECT_TRUE(OpenTheRhinos()); });
  TakeEverythingOff();
  // Level B opened the editor's booth: the future's level A is to send all the sheep it can.
  EditTheWave("Sheep at A", 99);
  if (HasFatalFailure()) return;

  // The portal opens with a crate on the dog's plate and the deer on its own, and leads to the future.
  TossACrateOntoTheDogsPlate();
  if (HasFatalFailure()) return;
  const Vec3 deerPlate = Sites::kPortalSwitches[0].position;
  game.Do(fmt::format("warp {} {} {}", deerPlate.x, deerPlate.y + 0.3f, deerPlate.z));
  ASSERT_TRUE(SkipCutScene("TimeTravel"));
  ASSERT_TRUE(UseZone(ZoneType::TimeTravel, "Zone TimeTravel", EraManager::IsTravering));
  ASSERT_TRUE(game.WaitUntil([] { return EraManager::Instance() && EraManager::CurrentEra() == EraType::Future; }, 15));
  game.Wait(1);

  // The future's level A opens the way to the two deer.
  Invulnerable();
  ASSERT_TRUE(RaiseToLevelA());
  Earns(ACHVType::Counting_Sheep, [&] {
    EXPECT_TRUE(KickUntil(
        Nearest({EnemyType::Sheep}), [] { return IsUnlocked(ACHVType::Counting_Sheep); }, 300))
        << SteamAchievements::Instance()->countSheep << " sheep";
  });
  ASSERT_TRUE(UseZone(ZoneType::BossDeer, "Way in", EraManager::IsTravering));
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
  // achievement for having all the others. The editor has level D's wave bring four, and the deer wrecks its way there.
  ASSERT_TRUE(Press("Start"));
  ASSERT_TRUE(Reaches("City Future", 15));
  Invulnerable();
  EditTheWave("Cow_Big_Future at D", 4);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(
      Brawler(game).PlayUntil([] { return ThrillManager::Instance()->CurrentDisasterLV >= DisasterLevel::D; }, 600));
  ASSERT_TRUE(SkipCutScene("D"));
  ASSERT_TRUE(Ride(*FindNamed("Dragon"), 0.3f));
  EXPECT_FALSE(IsUnlocked(ACHVType::I_am_Vandrel));
  Earns(ACHVType::_100_BEEF, [&] { BurnTheBigCows(4); });
  for (const ACHVType type : EnumValues<ACHVType>()) {
    if (type == ACHVType::Other) continue;
    EXPECT_TRUE(IsUnlocked(type)) << EnumName(type);
  }
  EXPECT_TRUE(SteamAchievements::Instance()->popupAll->IsActive());
  RecordProperty("secondsOfPlay", static_cast<int>(Time::Real() - start));
}

}  // namespace
}  // namespace vandrel
