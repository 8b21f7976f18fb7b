/*
 * Checks that one process at a time holds a data folder, and that a Disk given such a folder
 * follows links only to files inside it. The fixture creates the folder within the host's data
 * directory, and a forked child takes it with a Disk of its own to play the competing copy. Disks
 * that were given no folder, written as Disk(), arrange and inspect files without being held back
 * by the lock or the link rules. A test that forks has to kill and reap the child itself, since
 * the child does not return.
 */
#include "engine/storage/data_folder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/disk.h"
#include "engine/storage/store.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

namespace fs = std::filesystem;

struct DataFolderTest : EngineTest {
  // The member initialisers have run by now, so folder is set. It is built from outside, and path
  // from folder, so the order in which the three are declared matters.
  DataFolderTest() { fs::create_directory(folder); }

  /// Another process that takes `folder` as its data folder, and answers whether it got its lock. It lives until
  /// it is killed.
  pid_t HoldInAnotherProcess(bool& held) const {
    // The byte sent through this pipe also orders the two processes: the parent's read waits until
    // the child has tried for the lock, so the caller does not race it.
    int answer[2];
    EXPECT_EQ(pipe(answer), 0);
    const pid_t child = fork();
    if (child == 0) {
      Disk disk;
      disk.UseDataFolder(folder);
      const char got = disk.DataFolderInUse() ? 'n' : 'y';
      if (write(answer[1], &got, 1) != 1) _exit(2);
      // Keeps the child's Disk, and with it the lock, alive. Returning would run the rest of the
      // test a second time inside the child.
      for (;;) pause();
    }
    char got = 0;
    EXPECT_EQ(read(answer[0], &got, 1), 1);
    close(answer[0]);
    close(answer[1]);
    held = got == 'y';
    return child;
  }

  /// The outside of the data folder, where the game has no business.
  const std::string outside = host.info.dataDirectory;
  const std::string folder = outside + "/player";
  const std::string path = folder + "/save.json";
};

TEST_F(DataFolderTest, ACopyFindsTheFolderInUseUntilTheOneThatHoldsItIsKilled) {
  bool held = false;
  const pid_t first = HoldInAnotherProcess(held);
  ASSERT_TRUE(held);
  // What the first copy is half way through writing.
  Disk().Write(path + ".tmp", "{\"count\": ");

  Disk second;
  second.UseDataFolder(folder);
  EXPECT_TRUE(second.DataFolderInUse());
  EXPECT_EQ(log.Count("Another copy of the game is using"), 1);
  Store store(second, path);
  // Neither call throws, although the folder is refused: the store absorbs the refusal, while the
  // direct calls on the Disk further down throw FolderInUse.
  store.Save("count", 1);
  store.DeleteFile();
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(Disk().Read(path + ".tmp"), "{\"count\": ");
  EXPECT_THROW(second.Append(folder + "/achievement.txt", "SteamACHV_16,Genius,True\n"), FolderInUse);
  EXPECT_THROW(second.Remove(path + ".tmp"), FolderInUse);
  EXPECT_EQ(second.Read(path + ".tmp"), "{\"count\": ");
  // Only the folder is held: what lies outside it is not.
  second.Write(outside + "/picture.png", "png");

  kill(first, SIGKILL);
  // Waits until the child has really ended, so that its hold on the folder is gone before the
  // third Disk asks for it.
  waitpid(first, nullptr, 0);
  // The second copy read the files while the first was still changing them, so it goes on saving nothing.
  EXPECT_THROW(second.Write(path, "{}"), FolderInUse);
  Disk third;
  third.UseDataFolder(folder);
  EXPECT_FALSE(third.DataFolderInUse());
  Store(third, path).Save("count", 3);
  EXPECT_EQ(Store(third, path).Load("count", 0), 3);
  // A save that goes through also clears away the half-written file of the killed copy.
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_EQ(log.Count("Another copy of the game is using"), 1);
}

TEST_F(DataFolderTest, OneThatCannotBeLockedYetIsTriedAgainAtTheNextWrite) {
  // A plain file in the folder's place makes locking fail although nobody holds it. That is not
  // the state of being in use: DataFolderInUse stays false, and the write reports that it cannot
  // lock.
  fs::remove(folder);
  Disk().Write(folder, "a file where the folder should be");
  Disk disk;
  disk.UseDataFolder(folder);
  EXPECT_FALSE(disk.DataFolderInUse());
  try {
    disk.Write(path, "{}");
    FAIL();
  } catch (const DiskError& error) {
    EXPECT_NE(std::string_view(error.what()).find("cannot lock"), std::string_view::npos) << error.what();
  }
  fs::remove(folder);
  // With the obstacle gone, this write creates the folder and takes the lock on its way, which the
  // child's failed attempt then proves.
  disk.Write(path, "{}");
  bool held = true;
  const pid_t other = HoldInAnotherProcess(held);
  EXPECT_FALSE(held);
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
}

TEST_F(DataFolderTest, ALinkIsFollowedOnlyWhileItStaysInTheFolder) {
  Disk disk;
  disk.UseDataFolder(folder);
  const std::string outsideFile = outside + "/elsewhere.txt", missing = outside + "/missing.txt";
  Disk().Write(outsideFile, "not the game's\n");
  Disk().Write(folder + "/real.txt", "the game's\n");
  fs::create_symlink(outsideFile, folder + "/out.txt");
  fs::create_symlink(missing, folder + "/dangling.txt");
  fs::create_symlink("real.txt", folder + "/in.txt");
  fs::create_directory_symlink(outside, folder + "/datas");

  // The last two rows pass through a linked directory and differ in whether the file exists:
  // elsewhere.txt is found outside, while new.txt would have to be created there.
  const struct {
    const char* name;
    std::string says;
  } refused[] = {{"/out.txt", "it is a link out of the data folder, to " + outsideFile},
                 {"/dangling.txt", "it is a link to " + missing + ", which is missing"},
                 {"/datas/elsewhere.txt", "it is a link out of the data folder"},
                 {"/datas/new.txt", "it is in a link out of the data folder"}};
  for (const auto& [name, says] : refused) {
    const std::string file = folder + name;
    for (const auto& use : std::vector<std::function<void()>>{[&] { disk.Read(file); },
                                                              [&] { disk.Append(file, "SteamACHV_16,Genius,True\n"); },
                                                              [&] { disk.Write(file, "{}"); }}) {
      try {
        use();
        ADD_FAILURE() << file;
      } catch (const UnusableFile& error) {
        EXPECT_NE(std::string_view(error.what()).find(says), std::string_view::npos) << error.what();
      }
    }
  }
  // A throw alone does not show that nothing was written before it, so the outside file must be
  // unchanged and neither absent file may have appeared.
  EXPECT_EQ(Disk().Read(outsideFile), "not the game's\n");
  EXPECT_FALSE(fs::exists(missing) || fs::exists(outside + "/new.txt"));

  // The link holds the relative name real.txt, which resolves against the folder the link is in,
  // so it stays inside and is followed for both appending and reading.
  disk.Append(folder + "/in.txt", "and more\n");
  EXPECT_EQ(disk.Read(folder + "/in.txt"), "the game's\nand more\n");
}

}  // namespace
}  // namespace vandrel
