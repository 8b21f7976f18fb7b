// What the player is told when what they do is not being kept: by a second copy of the game, and after a save that
// failed.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/enum.h"
#include "engine/core/find.h"
#include "engine/storage/disk.h"
#include "engine/ui/text.h"
#include "framework/save/saving_off_notice.h"
#include "framework/save/xprefs.h"
#include "framework/scene_name.h"
#include "framework/ui/language/language_utility.h"
#include "packages/localization/localized_text.h"
#include "play/play_through.h"
#include "support/text_fit.h"
#include "support/troubled_files.h"

namespace vandrel {
namespace {

namespace fs = std::filesystem;

// The notice's whole wording as it must reach the player. The tests below compare the displayed
// text with these strings exactly, so a change of wording in the game has to be made here as well.
constexpr char kInUse[] = "Another copy of Vandrel is using this saved game, so this one saves nothing.";
constexpr char kFailed[] = "Not saved: the disk refused the last save. The game tries again with each save.";

/// A new empty folder, removed again at the end.
struct Folder {
  Folder() {
    // mkdtemp needs the six X at the end and overwrites them in place, so `path` holds the real
    // name only after the call has succeeded.
    path = fs::temp_directory_path() / "vandrel-copies-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
  }
  // The tests declare their Folder before the copies and games that use it, so it is destroyed
  // after them, when nothing writes saves or logs into it any more.
  ~Folder() { fs::remove_all(path); }
  std::string path;
};

/// The game in a process of its own: the driver, reading its commands from this one.
class Copy {
 public:
  Copy(const std::string& data, std::string errors) : errors(std::move(errors)) {
    int in[2], out[2];
    // Close-on-exec keeps these descriptors out of copies started later. If a second copy
    // inherited the write end of the first one's input, closing that end here would not give the
    // first its end of input, and Finish would wait for ever. The dup2 actions below yield
    // descriptors 0 and 1 without the flag, so the driver keeps those two.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // Goes through the member because the parameter of the same name has been moved from. The log
    // is emptied at each start, so Logged counts one run alone.
    posix_spawn_file_actions_addopen(&actions, 2, this->errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The driver is expected in the same folder as the running test program.
    const std::string driver = fs::read_symlink("/proc/self/exe").parent_path() / "vandrel-drive";
    std::vector<std::string> words = {driver, "--data", data};
    std::vector<char*> arguments;
    // These pointers lead into the strings of `words`, which must stay unchanged until posix_spawn
    // has returned. The null pointer after them ends the list.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int failed = posix_spawn(&process, driver.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies of these two ends. While this process still held the write end
    // of the output, reading to the end of the output would never finish.
    close(in[0]);
    close(out[1]);
    input = in[1];
    output = fdopen(out[0], "r");
    if (failed) throw std::runtime_error("cannot start " + driver);
  }
  Copy(const Copy&) = delete;
  ~Copy() {
    // Finish and Kill both leave -1 in `input`, so a copy that a test has already ended is not
    // closed and waited for a second time.
    if (input >= 0) Finish();
  }

  /// Sends a command and answers the answer.
  Data Do(const std::string& line) {
    const std::string sent = line + "\n";
    EXPECT_EQ(write(input, sent.data(), sent.size()), std::ssize(sent));
    char answer[4096] = {};
    // One line goes out and one line comes back, and fgets blocks until it is there. When Do
    // returns, the command has therefore been carried out or refused, which lets the tests
    // interleave two copies in a fixed order.
    EXPECT_TRUE(fgets(answer, sizeof answer, output)) << line;
    return Data::Parse(answer);
  }

  /// Ends its input, lets it quit, and answers how it exited.
  int Finish() {
    close(std::exchange(input, -1));
    // Reading on until the driver closes its output keeps it from blocking on a full pipe while it
    // quits.
    while (fgetc(output) != EOF) {
    }
    fclose(output);
    int status = 0;
    waitpid(process, &status, 0);
    // An exit code is never negative, so -1 stands for a copy that was ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // SIGKILL cannot be caught, so the copy gets no chance to save or to give up the folder itself.
  // Waiting for the process afterwards makes sure it is gone before the test starts the next copy.
  void Kill() {
    kill(process, SIGKILL);
    close(std::exchange(input, -1));
    fclose(output);
    waitpid(process, nullptr, 0);
  }

  /// What it logged that contains `text`.
  int Logged(std::string_view text) const {
    const std::string log = Disk().Read(errors).value_or("");
    int count = 0;
    // The search resumes one character after each hit. A log that cannot be read counts as empty
    // and gives 0.
    for (size_t at = log.find(text); at != log.npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

 private:
  std::string errors;
  pid_t process = 0;
  int input = -1;
  FILE* output = nullptr;
};

/// What the save file in `folder` holds.
Data Saved(const std::string& folder) { return Data::Parse(Disk().Read(folder + "/save.json").value_or("{}")); }

bool IsError(const Data& answer) { return answer.Find("error") != nullptr; }
std::string Saving(Copy& copy) { return copy.Do("state")["saving"].Text(); }

// The steps of the report: two copies save in turn, as fast as they can, into one data folder.
TEST(Saving, TwoCopiesOnOneDataFolderNeverWriteAtOnce) {
  const Folder data;
  Copy first(data.path, data.path + "/first.log");
  EXPECT_EQ(Saving(first), "On");
  Copy second(data.path, data.path + "/second.log");
  EXPECT_EQ(Saving(second), "InUse");
  for (int k = 1; k <= 100; ++k) {
    EXPECT_FALSE(IsError(first.Do(fmt::format("save K1 {}", k))));
    const Data refused = second.Do(fmt::format("save K2 {}", k));
    // An ASSERT, since the next line reads the "error" entry that a refused command has.
    ASSERT_TRUE(IsError(refused));
    EXPECT_EQ(refused["error"].Text(), "not saved: another copy of the game is using " + data.path);
    for (Copy* copy : {&first, &second}) copy->Do("wait 0.05");
  }
  // The copy whose saves were refused exits with 1, the one that kept its data with 0. Both have
  // to end here: the file is read next, and the third copy needs the folder released.
  EXPECT_EQ(second.Finish(), 1);
  EXPECT_EQ(first.Finish(), 0);

  const Data saved = Saved(data.path);
  // The value of the last of the hundred rounds, with no trace of K2 beside it.
  EXPECT_EQ(saved["K1"], Data(100));
  EXPECT_FALSE(saved.Find("K2"));
  // A hundred refusals, yet the log mentions the other copy a single time.
  EXPECT_EQ(second.Logged("Another copy of the game is using " + data.path), 1);
  for (const Copy* copy : {&first, &second}) EXPECT_EQ(copy->Logged("cannot rename"), 0);

  // Once the first has quit, the folder is free again.
  Copy third(data.path, data.path + "/third.log");
  EXPECT_FALSE(IsError(third.Do("save K3 3")));
  EXPECT_EQ(third.Finish(), 0);
}

TEST(Saving, ACopyThatIsKilledLeavesTheDataFolderFree) {
  const Folder data;
  Copy first(data.path, data.path + "/first.log");
  // Do has waited for the answer, so this save was acknowledged before the kill and must be found
  // on the disk.
  first.Do("save K1 1");
  first.Kill();
  Copy second(data.path, data.path + "/second.log");
  EXPECT_EQ(Saving(second), "On");
  EXPECT_FALSE(IsError(second.Do("save K2 2")));
  EXPECT_EQ(second.Finish(), 0);
  const Data saved = Saved(data.path);
  // K1 beside K2 shows that the second copy went on from the first one's file instead of starting
  // an empty one.
  EXPECT_EQ(saved["K1"], Data(1));
  EXPECT_EQ(saved["K2"], Data(2));
}

// Call it when the notice is on screen: the object has to be found and to have a Text.
const Text& NoticeText(const char* name) { return *FindNamed(name)->GetInChildren<Text>(); }

TEST(Saving, ASecondCopySaysOnTheTitleAndInPlayThatItSavesNothing) {
  const Folder data;
  // A bare Disk in this process plays the part of the first copy. It is declared before the game,
  // so it holds the folder until the game is gone.
  Disk first;
  first.UseDataFolder(data.path);
  const std::string saved = Disk().Read(data.path + "/save.json").value_or("");
  PlayThrough game({.data = data.path});
  game.Wait(0.5);
  EXPECT_EQ(NoticeText("Saving Off").text, kInUse);
  EXPECT_EQ(game.State()["saving"], Data("InUse"));
  // The driver inside this process throws when a command is refused, where Copy::Do returns an
  // answer with an "error" entry.
  EXPECT_ANY_THROW(game.Do("save ReachedSpace true"));
  game.Do("load \"City Future\"");
  game.Wait(1);
  EXPECT_EQ(NoticeText("Not Saved").text, kInUse);
  game.Quit();
  EXPECT_EQ(game.Count("Another copy of the game is using"), 1);
  EXPECT_EQ(Disk().Read(data.path + "/save.json").value_or(""), saved);
}

TEST(Saving, AFailedSaveIsShownInPlayAndOnTheTitleUntilASaveSucceeds) {
  TroubledDisk* disk = nullptr;
  PlayThrough game({.scene = SceneName::City, .prepare = [&](OffscreenHost& host) {
                      auto troubled = std::make_unique<TroubledDisk>();
                      troubled->troubled = "save.json";
                      // The host takes over the disk on the next line. This plain pointer stays
                      // usable for as long as the host keeps that disk, and lets the test switch
                      // the trouble on and off in mid-game.
                      disk = troubled.get();
                      host.disk = std::move(troubled);
                    }});
  game.Wait(1);
  EXPECT_FALSE(FindNamed("Not Saved"));
  EXPECT_EQ(game.State()["saving"], Data("On"));

  // Set only now, so that the game starts up with saving in order and the change to "Failed" can
  // be seen.
  disk->full = true;
  EXPECT_ANY_THROW(game.Do("save ReachedLV_A true"));
  game.Wait(0.1);
  EXPECT_EQ(NoticeText("Not Saved").text, kFailed);
  EXPECT_EQ(game.State()["saving"], Data("Failed"));
  // The failure has to outlast the change of scene: no save has succeeded since, so the title must
  // show it too.
  game.Do("load Title");
  game.Wait(0.5);
  EXPECT_EQ(NoticeText("Saving Off").text, kFailed);

  disk->full = false;
  game.Do("save ReachedLV_A true");
  game.Wait(0.1);
  EXPECT_FALSE(FindNamed("Saving Off"));
  EXPECT_EQ(game.State()["saving"], Data("On"));
  EXPECT_EQ(Saved(game.host.info.dataDirectory)["ReachedLV_A"], Data(true));
}

TEST(Saving, AFailedSaveOfTheKeyValueFileIsShownToo) {
  TroubledDisk* disk = nullptr;
  PlayThrough game({.scene = SceneName::City, .prepare = [&](OffscreenHost& host) {
                      auto troubled = std::make_unique<TroubledDisk>();
                      troubled->troubled = XPrefs::SaveFileName;
                      disk = troubled.get();
                      host.disk = std::move(troubled);
                    }});
  game.Wait(1);
  disk->full = true;
  XPrefs::SetInt("APPSTART_TIMES", 7);
  // Called bare, so a refused write must not throw here. The failure shows in the notice and in
  // the state.
  XPrefs::Save();
  game.Wait(0.1);
  EXPECT_EQ(NoticeText("Not Saved").text, kFailed);
  EXPECT_EQ(game.State()["saving"], Data("Failed"));

  disk->full = false;
  XPrefs::SetInt("APPSTART_TIMES", 8);
  XPrefs::Save();
  game.Wait(0.1);
  EXPECT_FALSE(FindNamed("Not Saved"));
  EXPECT_EQ(game.State()["saving"], Data("On"));
}

TEST(Saving, EveryReasonFitsInEveryLanguageOnTheTitleAndInPlay) {
  for (const char* scene : {SceneName::Title, "Test/HUD"}) {
    PlayThrough game({.scene = scene, .size = {960, 720}});
    game.Wait(0.2);
    const Ref<SavingOffNotice> notice = FindAll<SavingOffNotice>().front();
    // Saving works in this game, so the notice is switched on by hand and given each reason's term
    // directly, with no need to bring about the real failures.
    notice->notice->SetActive(true);
    for (const SavingState state : {SavingState::Failed, SavingState::Off, SavingState::InUse}) {
      notice->label->SetTerm(SavingOffNotice::Term(state));
      for (std::string_view language : LanguageUtility::LanguageList) {
        LanguageUtility::SetLanguage(language);
        SCOPED_TRACE(fmt::format("{} in {}", EnumName(state), language));
        ExpectTextsFit();
      }
    }
  }
}

}  // namespace
}  // namespace vandrel
