#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/storage/store.h"
#include "framework/save/xprefs.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

constexpr int kKills = 200;
constexpr char kCount[] = "CountSheep";
constexpr char kAppStarts[] = "APPSTART_TIMES";

/// What both stores hold: the save file a count and its double, the key-value file the count.
struct Saved {
  int count, twice, prefs;
};

class KilledWhileSaving : public EngineTest {
 protected:
  /// Saves ever larger counts into both stores, and writes each count to `report` once both are saved.
  [[noreturn]] static void SaveForever(int report, int from) {
    for (int count = from;; ++count) {
      SaveFile().Save(kCount, std::vector<int>{count, 2 * count});
      XPrefs::SetInt(kAppStarts, count);
      XPrefs::Save();
      if (write(report, &count, sizeof count) != sizeof count) _exit(2);
    }
  }

  /// The last count that the saver reported before it was killed, if any.
  static std::optional<int> LastReported(int report) {
    std::optional<int> count;
    int next;
    while (read(report, &next, sizeof next) == sizeof next) count = next;
    return count;
  }

  /// Launches the game again and reads what it finds. It then launches once more, so that the copy that read the
  /// key-value file, which saves it on quitting, is gone before the next saver starts.
  Saved Reload() {
    Launch({.runLaunchHooks = false});
    const std::vector<int> pair = SaveFile().Load(kCount, std::vector<int>{0, 0});
    const Saved saved{pair.at(0), pair.at(1), XPrefs::GetInt(kAppStarts, 0)};
    Launch({.runLaunchHooks = false});
    return saved;
  }
};

// The process is killed at random moments while it writes both files; each time the game comes back it finds whole
// files holding either the values before the last save or those after it, and nothing is set aside as damaged.
TEST_F(KilledWhileSaving, EveryRestartFindsTheOldOrTheNewValues) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> lifetime(200, 20'000);
  int from = 1, bothSaved = 0;
  for (int round = 0; round < kKills; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveForever(pipeEnds[1], from);
    }
    close(pipeEnds[1]);
    usleep(lifetime(random));
    kill(child, SIGKILL);
    int status;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself";
    const std::optional<int> reported = LastReported(pipeEnds[0]);
    close(pipeEnds[0]);

    const Saved saved = Reload();
    SCOPED_TRACE(fmt::format("kill {}, last reported {}", round, reported.value_or(-1)));
    // Each file holds the count of its last write, or of the one before if the kill came during a write. The save
    // file is written first, so the key-value file may lag behind it, and it lags further when a kill comes between
    // the two writes again.
    const int before = reported.value_or(from - 1);
    EXPECT_TRUE(saved.count == before || saved.count == before + 1) << saved.count;
    EXPECT_EQ(saved.twice, 2 * saved.count);
    bothSaved = reported.value_or(bothSaved);
    EXPECT_TRUE(saved.prefs >= bothSaved && saved.prefs <= saved.count) << saved.prefs;
    from = saved.count + 1;
  }
  for (const auto& entry : std::filesystem::directory_iterator(host.info.dataDirectory)) {
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(log.Count("unreadable"), 0);
}

}  // namespace
}  // namespace vandrel
