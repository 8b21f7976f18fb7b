#include <unistd.h>

#include <fstream>

#include "engine/core/scene.h"
#include "framework/save/save_key_utility.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

namespace Keys = SaveKeyUtility;

#ifdef __SANITIZE_ADDRESS__
/// AddressSanitizer holds freed memory back to catch late uses, so the process's size says nothing about leaks.
constexpr bool kMemoryTellsLeaks = false;
#else
constexpr bool kMemoryTellsLeaks = true;
#endif

/// Resident memory of this process, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Going round the game's scenes again and again leaks neither objects nor memory: each scene holds as many objects
// every time it is loaded, and memory stops growing once every scene has been seen.
TEST(Endurance, FiftySceneChangesLevelOff) {
  constexpr int kChanges = 50, kSettled = 10;
  const std::vector<std::string> tour = {"City Future", "Title", "Character Edit", "Credits"};
  PlayThrough game;
  std::map<std::string, std::vector<int>> objects;
  double settledMemory = 0;
  for (int change = 0; change < kChanges; ++change) {
    const std::string& scene = tour[change % tour.size()];
    game.Do(fmt::format("load \"{}\"", scene));
    game.Wait(2);
    objects[scene].push_back(static_cast<int>(game.State()["objects"].Number()));
    if (change == kSettled) settledMemory = ResidentMegabytes();
  }
  for (const auto& [scene, counts] : objects) {
    // The city's people and traffic may be a few objects apart from one visit to the next, but no more.
    EXPECT_LE(*std::ranges::max_element(counts) - counts[1], counts[1] / 50 + 5) << scene;
  }
  if (kMemoryTellsLeaks) {
    EXPECT_LT(ResidentMegabytes() - settledMemory, 20) << "megabytes grown after the first " << kSettled << " changes";
  }
}

/// A value of the wrong type for each saved key, or one that is absurd for it.
struct BadValue {
  const char* key;
  const char* json;
};

constexpr BadValue kWrongTypes[] = {
    {Keys::VersionKey, R"("one")"},
    {Keys::SettingsKey, "[1, 2, 3]"},
    {Keys::FirstLocalize, "{}"},
    {Keys::ReviewRequested, "3.5"},
    {Keys::TutorialDone, R"("yes")"},
    {Keys::MenuOpened, "[]"},
    {Keys::ReachedLV_B, "null"},
    {Keys::ReachedLV_A, R"({"a": 1})"},
    {Keys::Robo, "7"},
    {Keys::TimeTravelOpened, R"("true")"},
    {Keys::TimeTraveled, "[true]"},
    {Keys::ReachedSpace, "{}"},
    {Keys::CurrentZoneType, R"("Othello")"},
    {Keys::SpaceLoseCount, "true"},
    {Keys::FutureDeerLoseCount, R"("many")"},
    {Keys::CharacterCustom, R"("a face")"},
    {Keys::CharacterCustom_IsFemale, "2"},
    {Keys::DoneCharaEdit, R"("done")"},
    {Keys::EnemyCountDictionary, "[[1, 2], 3]"},
    {Keys::RecordEasy, R"("fast")"},
    {Keys::CountSheep, "[]"},
    {Keys::AchievementFlag, R"("all")"},
    {Keys::UnlockedItemIndex, R"({"1": 2})"},
    {Keys::EquipedItemIndex, R"(["gun"])"},
    {Keys::KeyCount, "1.5"},
    {Keys::TreasureProCount, R"("x")"},
};

constexpr BadValue kAbsurdValues[] = {
    {Keys::VersionKey, "-2147483648"},
    {Keys::CurrentZoneType, "2147483647"},
    {Keys::SpaceLoseCount, "-5"},
    {Keys::FutureDeerLoseCount, "2147483647"},
    {Keys::EnemyCountDictionary, "[[99, 99999], [-1, -50], [2147483647, 3]]"},
    {Keys::RecordEasy, "-1"},
    {Keys::RecordImpossible, "1e300"},
    {Keys::CountSheep, "-2147483648"},
    {Keys::CountGun, "2147483647"},
    {Keys::AchievementFlag, "[true, false, true]"},
    {Keys::UnlockedItemIndex, "[-1, 9999, 2147483647, 3]"},
    {Keys::EquipedItemIndex, "[-7, 123456, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]"},
    {Keys::KeyCount, "-2147483648"},
    {Keys::TreasureProCount, "2147483647"},
};

/// Writes those values, restarts, and plays from the title into the city and around it.
void PlayWith(PlayThrough& game, std::span<const BadValue> values) {
  for (const BadValue& bad : values) game.Do(fmt::format("save {} {}", bad.key, bad.json));
  game.Restart();
  game.Wait(2);
  for (const char* line : {"click Start", "wait 4"}) game.Do(line);
  if (Scenes::Active().Name() == "Character Edit") game.Do("load \"City Future\"");
  ASSERT_EQ(Scenes::Active().Name(), "City Future");
  for (const char* line : {"key W down", "wait 3", "key W up", "key F", "wait 2", "key Escape", "wait 1"}) {
    game.Do(line);
  }
}

// With every key holding the wrong type the game still starts and plays without a fault, and it names each value
// that it ignored.
TEST(Endurance, WrongTypesInTheSaveAreNamedAndIgnored) {
  PlayThrough game;
  PlayWith(game, kWrongTypes);
  EXPECT_GT(game.Count("Ignored the saved value \"SettingsKey\""), 0);
  EXPECT_GT(game.Count("Ignored the saved value \"DoneCharaEdit\""), 0);
}

// Values of the right type but out of all reason are held to their limits before they are used.
TEST(Endurance, AbsurdSavedValuesFaultNothing) {
  PlayThrough game;
  PlayWith(game, kAbsurdValues);
}

// A data directory that takes no writes, as when it is read-only or the disk is full: the game plays on and says
// why it cannot keep anything.
TEST(Endurance, AFullDiskStopsNothing) {
  struct FullDisk : Disk {
    void Write(const std::string& path, std::string_view) override { throw DiskError("no space left on " + path); }
  };
  PlayThrough game({.prepare = [](OffscreenHost& host) { host.disk = std::make_unique<FullDisk>(); }});
  for (const char* line : {"wait 2", "click Start", "wait 4", "load \"City Future\"", "key W down", "wait 3",
                           "key W up", "background", "foreground", "wait 1"}) {
    game.Do(line);
  }
  EXPECT_GT(game.Count("no space left"), 0);
}

}  // namespace
}  // namespace vandrel
