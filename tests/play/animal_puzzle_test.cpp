/*
 * Plays the animal cube puzzle from its pages to a solved cube by keyboard, gamepad and touch. The
 * fixture starts the scene and gives helpers: Press waits a little after its input, WaitForShuffle
 * waits for the cube to come to rest, and Solve reads the cube and sends the solver's turns
 * through whichever input the test hands it. Later tests skip the input and set the cube's fields
 * to reach its rules for cell flags, angles and records. Deer mode turns by halves and dog mode by
 * quarters, with records under separate keys.
 */
#include "engine/core/find.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_name.h"
#include "framework/ui/bgm_manager.h"
#include "framework/ui/menu/menu_manager.h"
#include "packages/tween/tweens.h"
#include "play/cube_solver.h"
#include "play/play_through.h"
#include "player/vandrel_manager.h"
#include "world/era_manager.h"
#include "world/minigames/animal_puzzle_manager.h"
#include "world/minigames/cube_cell.h"
#include "world/minigames/cube_manager.h"
#include "world/minigames/rotaion_to_shader.h"
#include "world/steam_achievements.h"
#include "world/zone_type.h"
#include "world/zones.h"

namespace vandrel {
namespace {

using Phase = AnimalPuzzleManager::Phase;

// Zero stands for no record yet.
int StoredRecord(const char* key) { return SaveDataManager::Instance()->Load(key, 0); }

/// Whether the controls prompt offers turns and a shuffle, and the shuffle button takes a press.
std::pair<bool, bool> Offered() {
  bool turn = false, shuffle = false;
  for (const Ref<Text>& words : FindNamed("Controls Prompt")->GetAllInChildren<Text>()) {
    turn |= words->text == "Turn";
    shuffle |= words->text == "Shuffle";
  }
  // A prompt that offers a shuffle while the button refuses it, or the reverse, fails here, so
  // callers need only compare the returned pair.
  EXPECT_EQ(FindNamed("Shuffle")->Get<Button>()->interactable, shuffle);
  return {turn, shuffle};
}

class AnimalPuzzle : public testing::Test {
 protected:
  AnimalPuzzle() { game.Wait(0.3); }

  CubeManager& Cube() { return *Find<CubeManager>(); }
  AnimalPuzzleManager& Puzzle() { return *AnimalPuzzleManager::Instance(); }

  void Press(const std::string& line) {
    game.Do(line);
    game.Wait(0.15);
  }

  void WaitForShuffle() {
    // Shuffling must already have begun, or the wait below would pass at once on a cube that was
    // never shuffled.
    ASSERT_TRUE(Cube().isShuffling);
    ASSERT_TRUE(game.WaitUntil([&] { return !Cube().isShuffling; }, 30));
    EXPECT_TRUE(Cube().hasStarted);
  }

  /// Solves with whatever turns each half; `turn` does one press for an axis.
  void Solve(const std::function<void(int)>& turn) {
    // The step must match the mode: a deer cube is solved in turns of 180 degrees, a dog cube in
    // turns of 90. The list holds one axis, from 0 to 2, for each press.
    const std::vector<int> presses = Solver(Cube(), Cube().rotate180() ? 180 : 90).Solve(Solver::Read(Cube()));
    ASSERT_FALSE(presses.empty());
    for (int axis : presses) {
      turn(axis);
      // A turn sent while the last one is moving would be refused, and the rest of the solution
      // would then start from the wrong state.
      ASSERT_TRUE(game.WaitUntil([&] { return !Cube().isRotating; }, 2));
    }
    EXPECT_TRUE(Cube().isCompleted);
  }

  void ExpectCelebration(bool solved) {
    EXPECT_EQ(Cube().CompletedParticle->ActiveSelf(), solved);
    EXPECT_EQ(Cube().completedAnim->object.ActiveSelf(), solved);
    EXPECT_EQ(BGMManager::BGMAudioSource()->clip, solved ? Cube().BGM_Completed : Cube().BGM_Normal);
    for (const Ref<SkinnedMeshRenderer>& cow : Cube().CowSkins) {
      const Material& skin = *cow->SharedMaterial();
      // The emission keyword is on in both states; only the colour's red tells them apart.
      EXPECT_TRUE(skin.HasKeyword("_EMISSION"));
      EXPECT_EQ(skin.GetColor("_EmissionColor").r > 0, solved);
    }
  }

  PlayThrough game{{.scene = "Animal Puzzle"}};
};

TEST_F(AnimalPuzzle, TheKeyboardReadsThePagesShufflesTheDeerAndSolvesIt) {
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(Puzzle().currentPhase, Phase::Discription);
    EXPECT_TRUE(Puzzle().DiscriptionObjList[page]->ActiveSelf());
    Press("key Space");
  }
  ASSERT_EQ(Puzzle().currentPhase, Phase::ChooseMode);
  Press("key Left");  // The menu takes the arrows, and the cube refuses turns before it has been shuffled.
  EXPECT_EQ(game.Count("回転中または開始前または完成後"), 1);
  Press("key Space");
  ASSERT_EQ(Puzzle().currentPhase, Phase::Puzzle);
  EXPECT_EQ(Cube().cubeMode, CubeMode::Deer);
  EXPECT_TRUE(Cube().Antlers.at(0)->ActiveSelf());
  // Before the first shuffle there is nothing to turn, during it nothing is offered, and
  // afterwards both are.
  EXPECT_EQ(Offered(), std::pair(false, true));

  Press("key E");
  EXPECT_EQ(Cube().timer->text, "00:00:000");
  EXPECT_EQ(Offered(), std::pair(false, false));
  Press("key E");  // Pressed again while shuffling: no second shuffle.
  // The refusal counted earlier begins with the same word, so it is one of the two and the second
  // press is the other.
  EXPECT_EQ(game.Count("回転中"), 2);
  WaitForShuffle();
  EXPECT_EQ(game.Count("シャッフル終了"), 1);
  EXPECT_FALSE(Cube().IsCompleted());
  game.Wait(1);
  EXPECT_NE(Cube().timer->text, "00:00:000");
  EXPECT_EQ(Offered(), std::pair(true, true));

  // Ordered by axis, so that keys[axis] is the press Solve asks for.
  const char* keys[] = {"key Left", "key Up", "key Right"};
  Solve([&](int axis) { Press(keys[axis]); });
  EXPECT_EQ(game.Count("完成！！"), 1);
  EXPECT_TRUE(SteamAchievements::IsUnlocked(ACHVType::Genius));
  ExpectCelebration(true);
  EXPECT_FALSE(Cube().RotateButtons->ActiveSelf());
  // Records are in milliseconds, and the clock ran for at least the one-second wait above.
  EXPECT_GT(StoredRecord(SaveKeyUtility::RecordEasy), 1000);
  EXPECT_EQ(StoredRecord(SaveKeyUtility::RecordImpossible), 0);
  EXPECT_TRUE(Cube().NewRecordText->ActiveSelf());
  EXPECT_EQ(Cube().recordEasy->text, CubeManager::FormatTime(StoredRecord(SaveKeyUtility::RecordEasy)));
  game.Wait(1);
  // A second after solving, the clock still shows the final time.
  EXPECT_EQ(Cube().timer->text, Cube().lastRecord);
  EXPECT_EQ(Offered(), std::pair(false, true));

  // A solved cube refuses turns until it is shuffled again.
  Press("key A");
  EXPECT_EQ(game.Count("回転中または開始前または完成後"), 2);
  Press("key E");
  ExpectCelebration(false);
  EXPECT_TRUE(Cube().isShuffling);
}

TEST_F(AnimalPuzzle, TheGamepadPlaysTheDogInQuarterTurnsAndKeepsItsOwnRecord) {
  // Planted so that a dog record written to the deer's key would show. 4321 milliseconds read as
  // 00:04:321.
  SaveDataManager::Instance()->Save(SaveKeyUtility::RecordEasy, 4321);
  // The release is needed, as a control still held down would not count as a new press.
  const auto tap = [&](const char* control) {
    Press(fmt::format("pad {} 1", control));
    Press(fmt::format("pad {} 0", control));
  };
  tap("DPadLeft");  // Back before the first page wraps round to the last.
  EXPECT_EQ(Puzzle().currentDiscriptionIndex, 2);
  tap("Action1");
  ASSERT_EQ(Puzzle().currentPhase, Phase::ChooseMode);
  tap("DPadDown");
  tap("Action1");
  ASSERT_EQ(Cube().cubeMode, CubeMode::Dog);
  EXPECT_FALSE(Cube().RotaionToShaders[0]->skinDeer->Enabled());
  EXPECT_FALSE(Cube().Antlers.at(0)->ActiveSelf());

  Cube().shuffleCount = 4;  // Three quarter turns, which a search undoes quickly.
  tap("Action4");
  WaitForShuffle();
  const char* pads[] = {"DPadLeft", "DPadUp", "DPadRight"};
  Solve([&](int axis) { tap(pads[axis]); });
  EXPECT_GT(StoredRecord(SaveKeyUtility::RecordImpossible), 0);
  EXPECT_EQ(StoredRecord(SaveKeyUtility::RecordEasy), 4321);
  EXPECT_EQ(Cube().recordEasy->text, "00:04:321");

  // A dog shuffled in quarter turns, left for the deer, comes back as a fresh cube that half turns can solve.
  tap("Action4");
  WaitForShuffle();
  Press("click \"Change Mode\"");
  ASSERT_EQ(Puzzle().currentPhase, Phase::ChooseMode);
  tap("Action1");  // The deer is the first choice.
  ASSERT_EQ(Cube().cubeMode, CubeMode::Deer);
  EXPECT_TRUE(Cube().IsCompleted());
  EXPECT_FALSE(Cube().hasStarted);
  EXPECT_TRUE(Cube().TextStart->ActiveSelf());
  tap("Action4");
  WaitForShuffle();
  Solve([&](int axis) { tap(pads[axis]); });
}

TEST_F(AnimalPuzzle, TouchSolvesTheDeerAndThePauseMenuLeadsBackToTheCity) {
  // Stored beforehand because the way back to the city uses it to choose where the deer appears.
  SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, ZoneType::AnimalPuzzle);
  for (int page = 0; page < 3; ++page) {
    Press("touch 1 0.5 0.4");
    Press("touch 1 up");
  }
  Press("click \"Deer Mode\"");
  ASSERT_EQ(Puzzle().currentPhase, Phase::Puzzle);
  Press("click Shuffle");
  WaitForShuffle();

  // The clock runs on game time, which stands still while the menu is open.
  Press("key Escape");
  ASSERT_TRUE(MenuManagerWithoutUIManager::IsOpen());
  game.Wait(3);
  Press("click Resume");
  game.Wait(0.3);
  ASSERT_FALSE(MenuManagerWithoutUIManager::IsOpen());
  // Three seconds went by in the menu, so a clock on real time would already be past this limit.
  EXPECT_LT(Time::Now() - Cube().startedTime, 1.5f);
  Solve([&](int axis) { Press(fmt::format("click \"Turn {}\"", axis + 1)); });

  // Time in the menu does not count, and the city is one button away.
  Press("key Escape");
  ASSERT_EQ(Time::Scale(), 0);
  Press("click \"Back To City\"");
  ASSERT_TRUE(game.WaitUntil([] { return Scenes::Active().Name() == SceneName::City; }, 30));
  game.Wait(0.5);
  // The city puts the deer back at the puzzle's zone, in the era it came from.
  const Ref<Object> spawn = Find<Zones>()->ZoneInfos.at(ZoneType::AnimalPuzzle).SpawnTransform;
  EXPECT_LT(Distance(Flat(VandrelManager::VPosition()), Flat(spawn->Position())), 2);
  EXPECT_EQ(EraManager::CurrentEra(), EraType::Normal);
}

TEST_F(AnimalPuzzle, AfterAThousandRandomTurnsEveryCellsFlagsStillMatchItsPlace) {
  CubeManager& cube = Cube();
  // Set by hand so that turns are accepted without a shuffle.
  cube.hasStarted = true;
  RandomSource random(5);
  for (int turn = 0; turn < 1000; ++turn) {
    // A random turn can bring the cube back to solved, and a solved cube takes no further turns.
    cube.isCompleted = false;
    cube.RotateWithCheck(random.Int(0, 3), random.Chance(0.5f), 0.001f, Ease::Linear);
    ASSERT_TRUE(game.WaitUntil([&] { return !cube.isRotating; }, 1)) << turn;
    for (const Ref<CubeCell>& cell : cube.Cells) {
      ASSERT_EQ(cell->object.Parent().Get(), &cube.object) << turn;
      const Vec3 place = cell->object.LocalPosition();
      // A flag is true when the cell lies on the positive side of that axis: at (1, -1, 1) they
      // would be true, false, true.
      for (int axis = 0; axis < 3; ++axis) ASSERT_EQ(cell->XYZ[axis], place[axis] > 0) << turn << " " << axis;
    }
  }
}

TEST_F(AnimalPuzzle, ACellTurnedRightRoundCountsAsBackWhateverItsEulerAnglesSay) {
  CubeManager& cube = Cube();
  Object& cell = cube.Cells[3]->object;
  EXPECT_TRUE(cube.IsCompleted());
  // 359.99 degrees is only 0.01 away from the start, though the number is far from 0.
  cell.SetLocalEulerAngles({0, 0, 359.99f});
  EXPECT_LT(cube.Cells[3]->AngleFromStart(), 0.1f);
  cell.SetLocalEulerAngles({359.99f, 359.99f, 0});
  EXPECT_TRUE(cube.IsCompleted());
  cell.SetLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(cube.Cells[3]->AngleFromStart(), 90, 0.01f);
  EXPECT_FALSE(cube.IsCompleted());
}

TEST_F(AnimalPuzzle, OnlyAFasterSolveReplacesTheModesRecord) {
  CubeManager& cube = Cube();
  const auto solveAfter = [&](float seconds) {
    // Moving the start back makes Completed measure a solve of that length without playing it.
    cube.startedTime = Time::Now() - seconds;
    cube.Completed();
  };
  solveAfter(5);
  EXPECT_EQ(StoredRecord(SaveKeyUtility::RecordEasy), 5000);
  EXPECT_TRUE(cube.NewRecordText->ActiveSelf());
  solveAfter(7);
  EXPECT_EQ(StoredRecord(SaveKeyUtility::RecordEasy), 5000);
  EXPECT_FALSE(cube.NewRecordText->ActiveSelf());
  // lastRecord holds the latest time, not the best.
  EXPECT_EQ(cube.lastRecord, "00:07:000");
  EXPECT_EQ(game.Count("new record ; False  7000"), 1);
  // Nine seconds is slower than the deer's five, yet it is the first time in this mode and is
  // stored.
  cube.ChangeMode(1);
  solveAfter(9);
  EXPECT_EQ(StoredRecord(SaveKeyUtility::RecordImpossible), 9000);
  EXPECT_EQ(StoredRecord(SaveKeyUtility::RecordEasy), 5000);
}

TEST(CubeClock, ShowsMillisecondsBelowAnHourAndDropsThemAndTheDaysAbove) {
  // 61,005 is one minute, one second and 5 milliseconds. 90,000,000 is 25 hours, of which the full
  // day is dropped and one hour shown.
  const std::pair<long long, const char*> times[] = {{0, "00:00:000"},
                                                     {61'005, "01:01:005"},
                                                     {3'599'999, "59:59:999"},
                                                     {3'723'000, "01:02:03"},
                                                     {90'000'000, "01:00:00"}};
  for (const auto& [milliseconds, shown] : times) EXPECT_EQ(CubeManager::FormatTime(milliseconds), shown);
}

}  // namespace
}  // namespace vandrel
