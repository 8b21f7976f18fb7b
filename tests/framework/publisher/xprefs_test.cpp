/*
 * Tests the key-value file: its exact bytes, what is loaded when it is damaged or cannot be read,
 * and when it is written. A Base64 copy of the whole file lies in the preference store and stands
 * in for a file that fails its checks. The tests build files with their own checksum code, put
 * them on a disk that can be told to fail, and read a value back. File and copy usually hold
 * different numbers, so the value shows which of them was used. Launching again also quits the
 * running copy, which saves.
 */
#include "framework/save/xprefs.h"

#include <filesystem>

#include "engine/storage/bytes.h"
#include "engine/storage/store.h"
#include "support/engine_test.h"
#include "support/troubled_files.h"

namespace vandrel {
namespace {

using namespace std::string_literals;

constexpr char kBackupKey[] = "xplayerprefs.sav_bkdata";

/// Written out bit by bit, so that it does not rest on the code under test.
uint32_t ReferenceCrc(std::string_view bytes) {
  uint32_t crc = ~0u;
  for (uint8_t byte : bytes) {
    crc ^= byte;
    // CRC-32 with the low bit first: the polynomial is in its reflected form and the register
    // shifts right. The shift binds more tightly than the ^.
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

// Eight letters, the payload's checksum, its length, then the payload, which starts at byte 16.
// Both numbers take four bytes, lowest first: a length of 258 is 02 01 00 00.
std::string Image(const std::string& payload) {
  std::string image = "SAVEDATA";
  for (uint32_t number : {ReferenceCrc(payload), static_cast<uint32_t>(payload.size())}) {
    for (int shift : {0, 8, 16, 24}) image += static_cast<char>(number >> shift);
  }
  return image + payload;
}

class KeyValueFile : public EngineTest {
 protected:
  struct WatchedDisk : TroubledDisk {
    WatchedDisk() { troubled = XPrefs::SaveFileName; }
    // Does nothing, so these tests do not show that a save asks for its bytes to be flushed.
    void Flush(const std::string&) override {}
    void Write(const std::string& path, std::string_view bytes) override {
      TroubledDisk::Write(path, bytes);
      // Comes after the real write, so a write that throws is not counted. A name that merely
      // contains the file's name, such as that of its temporary file, counts too.
      writes += path.find(XPrefs::SaveFileName) != std::string::npos;
    }
    int writes = 0;
  };

  // The host owns the disk; the bare pointer is kept to steer its faults.
  KeyValueFile() { host.disk.reset(disk = new WatchedDisk); }

  /// Quits, and launches again with that file and that copy of it.
  void LaunchWith(const std::optional<std::string>& file, const std::string& backup = "") {
    // Has to come first: the copy that quits saves its own values and would write over the new
    // file. The new copy reads the file when a value is first asked for.
    Launch({.runLaunchHooks = false});
    file ? disk->Write(XPrefs::GetSavePath(), *file) : disk->Remove(XPrefs::GetSavePath());
    Preferences().Save(kBackupKey, backup);
  }

  WatchedDisk* disk;
};

TEST_F(KeyValueFile, IsWrittenByteForByteInItsFormat) {
  XPrefs::SetString("Name", "鹿");
  XPrefs::SetFloat("f", 0.5f);
  XPrefs::SetInt("Count", 1);
  XPrefs::SetInt("COUNT", -7);
  XPrefs::SetBool("b", true);
  XPrefs::SetVector2("v", {9, 9});
  XPrefs::SetVector2("V", {1.5, 2.5});
  XPrefs::SetVector3("gone", kOne);
  XPrefs::DeleteKey("GONE");
  // A NaN is refused and the 0.5 stays.
  EXPECT_FALSE(XPrefs::TrySetFloat("f", NAN));
  XPrefs::Save();
  // Names that differ in case share one entry. Setting "COUNT" changes the number and leaves the
  // key as "Count", but a Vector2 set again takes the new spelling for its inner "Key".
  const std::string expected =
      Image(R"({"strPool":{"Name":{"Key":"Name","Value":"鹿"}},"floatPool":{"f":{"Key":"f","Value":0.5}},)"
            R"("intPool":{"Count":{"Key":"Count","Value":-7}},"boolPool":{"b":{"Key":"b","Value":true}},)"
            R"("vector2Pool":{"v":{"Key":"V","ValueX":1.5,"ValueY":2.5}},"vector3Pool":{},"IsLoaded":false})");
  EXPECT_EQ(disk->Read(XPrefs::GetSavePath()), expected);
  EXPECT_EQ(Preferences().Load(kBackupKey, ""s), ToBase64(expected));
}

TEST_F(KeyValueFile, OneBuiltByHandLoadsIntoSeparatePools) {
  LaunchWith(
      Image("\xEF\xBB\xBF"
            R"({"intPool":{"isLowLoadMode":{"Key":"isLowLoadMode","Value":1}},)"
            R"("vector3Pool":{"v":{"Key":"v","ValueX":1.0,"ValueY":2,"ValueZ":3}},"IsLoaded":true})"));
  EXPECT_EQ(XPrefs::GetInt("ISLOWLOADMODE"), 1);
  // The same name in another pool does not count, so the default comes back.
  EXPECT_EQ(XPrefs::GetFloat("isLowLoadMode", 4), 4);
  EXPECT_TRUE(Near(XPrefs::GetVector3("v"), {1, 2, 3}));
  EXPECT_TRUE(XPrefs::HasKey("V"));
  XPrefs::DeleteAll();
  // Quitting saves the emptied store, so the old entries do not return.
  Launch({.runLaunchHooks = false});
  EXPECT_FALSE(XPrefs::HasKey("v"));
}

TEST_F(KeyValueFile, EveryTruncationAndFlippedByteEndsInTheBackupOrAnEmptyStore) {
  const auto holding = [](int value) { return Image(fmt::format(R"({{"intPool":{{"n":{{"Value":{}}}}}}})", value)); };
  const std::string file = holding(1);
  const std::string backup = ToBase64(holding(2));
  const auto loaded = [&](const std::optional<std::string>& image, const std::string& copy) {
    LaunchWith(image, copy);
    return XPrefs::GetInt("n");
  };
  // The sound file must win over its copy, or the checks below would prove nothing.
  ASSERT_EQ(loaded(file, backup), 1);
  for (size_t i = 0; i < file.size(); ++i) {
    std::string flipped = file;
    flipped[i] = static_cast<char>(~flipped[i]);
    // Cut to its first i bytes, from empty to one byte short, and with the eight bits of byte i
    // inverted.
    for (const std::string& damaged : {file.substr(0, i), flipped}) {
      EXPECT_EQ(loaded(damaged, backup), 2) << i;
      EXPECT_EQ(loaded(damaged, ToBase64(damaged)), 0) << i;
    }
  }
  EXPECT_EQ(loaded("short", "not Base64!!"), 0);
  // A missing file is not damage: the store starts empty and the copy is not used.
  EXPECT_EQ(loaded(std::nullopt, backup), 0);
  // The checksum is right here, so it is the parser's failure that leads to the copy.
  EXPECT_EQ(loaded(Image("{oops"), backup), 2);
}

/// What a start finds in place of a sound file, with a sound copy or none, and what then becomes of that file.
struct Trouble {
  const char* what;
  // Runs after the launch and before the first read.
  std::function<void(const std::string& path, TroubledDisk& disk)> arrange;
  bool withCopy;
  enum Outcome {
    Read,       // Its values come back.
    Restored,   // Its copy's values come back, and it is kept, as it was, beside the new file.
    LeftAlone,  // Nothing comes back this time, and neither it nor its copy is written over: they are back next time.
  } outcome;
  // Looks at the file set aside when the copy was restored, and otherwise at the file itself. Null
  // skips the check.
  std::function<bool(const std::string& asideOrFile)> isAsItWas = nullptr;
  /// What a file set aside is called after: a file that could not be read is not known to be damaged.
  const char* keptAs = ".damaged";
};

TEST_F(KeyValueFile, WhatCannotBeReadIsNeverWrittenOver) {
  const auto holding = [](int value, std::string_view more = "") {
    return Image(fmt::format(R"({{"intPool":{{"n":{{"Key":"n","Value":{}}}{}}}}})", value, more));
  };
  // The file holds 1, its copy 2, and the test later sets 3.
  const std::string file = holding(1), copy = ToBase64(holding(2));
  const auto holds = [](std::string bytes) {
    // Reads through a plain disk, so the faults set on the other one do not get in the way.
    return [bytes](const std::string& at) { return Disk().Read(at) == bytes; };
  };
  const auto replace = [](std::string bytes) {
    return [bytes](const std::string& path, TroubledDisk&) { Disk().Write(path, bytes); };
  };
  const Trouble troubles[] = {
      {"a read that fails once", [](auto&, TroubledDisk& disk) { disk.failingReads = 1; }, true, Trouble::Read},
      {"a read that always fails", [](auto&, TroubledDisk& disk) { disk.failingReads = 100; }, true, Trouble::Restored,
       holds(file), ".unread"},
      {"a read that always fails, with no copy", [](auto&, TroubledDisk& disk) { disk.failingReads = 100; }, false,
       Trouble::LeftAlone, holds(file)},
      {"a payload that is no object, under a sound checksum", replace(Image("[1]")), true, Trouble::Restored,
       holds(Image("[1]"))},
      {"a payload that is no object, with no copy", replace(Image("[1]")), false, Trouble::Restored,
       holds(Image("[1]"))},
      {"an entry of the wrong type", replace(holding(1, R"(,"m":{"Value":"x"})")), false, Trouble::Read},
      {"pools of the wrong type, and a bad copy",
       replace(Image(R"({"floatPool":[1,2,3],"intPool":{"n":{"Key":"n","Value":1}},"boolPool":7})")), false,
       Trouble::Read},
      {"a full disk, and a temporary file left by the last one",
       [](const std::string& path, TroubledDisk& disk) {
         // The leftover must be gone after the save, even though that save fails.
         Disk().Write(path + ".tmp", "SAVE");
         disk.full = true;
       },
       true, Trouble::Read, holds(file)},
      {"a pipe", [](const std::string& path, auto&) { Disk().Remove(path), MakePipe(path); }, true, Trouble::Restored,
       IsPipe},
      {"a file that never ends", [](const std::string& path, auto&) { Disk().Remove(path), MakeEndless(path); }, true,
       Trouble::Restored, IsEndless},
  };
  for (const Trouble& trouble : troubles) {
    SCOPED_TRACE(trouble.what);
    LaunchWith(file, trouble.withCopy ? copy : "");
    const std::string path = XPrefs::GetSavePath(), aside = path + trouble.keptAs;
    trouble.arrange(path, *disk);
    // No outcome gives -1, so it would show that the read did not finish.
    int loaded = -1;
    EXPECT_FALSE(HungOnPipe(path, [&] { loaded = XPrefs::GetInt("n"); }));
    const int restored = trouble.withCopy ? 2 : 0;
    EXPECT_EQ(loaded, trouble.outcome == Trouble::Read ? 1 : trouble.outcome == Trouble::Restored ? restored : 0);
    EXPECT_EQ(XPrefs::IsUnreadable(), trouble.outcome == Trouble::LeftAlone);

    XPrefs::SetInt("n", 3);
    XPrefs::Save();
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    if (trouble.outcome == Trouble::LeftAlone) {
      // The save wrote no copy. An entry that is missing would give "?" instead of the empty text
      // put there by LaunchWith.
      EXPECT_EQ(Preferences().Load(kBackupKey, "?"s), "");
    }
    if (trouble.isAsItWas) {
      EXPECT_TRUE(trouble.isAsItWas(trouble.outcome == Trouble::Restored ? aside : path));
    }
    // Quitting saves again, with the disk no longer full.
    disk->full = false;
    disk->failingReads = 0;
    Launch({.runLaunchHooks = false});
    // LeftAlone finds the old 1 again and the 3 is lost; otherwise the 3 was saved, at the latest
    // on quitting.
    EXPECT_EQ(XPrefs::GetInt("n"), trouble.outcome == Trouble::LeftAlone ? 1 : 3);
    // The next round must not find this one's file.
    disk->Remove(aside);
  }
}

TEST_F(KeyValueFile, WritesOnlyWhatIsNewAndTriesAgainAfterAFailure) {
  XPrefs::SetInt("n", 1);
  disk->full = true;
  XPrefs::Save();
  // The failed save leaves the change waiting, so the next Save, with no new value set, writes it.
  EXPECT_EQ(log.Count("was saved"), 0);
  disk->full = false;
  XPrefs::Save();
  EXPECT_EQ(disk->writes, 1);
  XPrefs::Save();
  EXPECT_EQ(log.Count("was saved"), 1);
  XPrefs::SetInt("n", 1);
  XPrefs::Save();
  // Setting a value, even the same one, makes the next Save do its work and log it, but equal
  // bytes are not written to the disk again.
  EXPECT_EQ(log.Count("was saved"), 2);
  EXPECT_EQ(disk->writes, 1);
}

TEST_F(KeyValueFile, IsNeverNewerThanItsCopy) {
  const std::string path = XPrefs::GetSavePath();
  // The trouble now strikes the store that holds the copy, not the file itself.
  disk->troubled = "preferences.json";
  struct Trouble {
    const char* what;
    std::function<void()> arrange;
    int kept;  // Once the trouble has passed.
  };
  const Trouble troubles[] = {{"a full disk", [&] { disk->full = true; }, 2},
                              {"a preference store that could not be read", [&] { disk->failingReads = 100; }, 1}};
  for (const auto& [what, arrange, kept] : troubles) {
    SCOPED_TRACE(what);
    XPrefs::SetInt("n", 1);
    XPrefs::Save();
    const std::optional<std::string> saved = disk->Read(path);
    Launch({.runLaunchHooks = false});
    arrange();
    XPrefs::SetInt("n", 2);
    XPrefs::Save();
    // The copy is stored first, and when that fails the file is not touched.
    EXPECT_EQ(disk->Read(path), saved);
    // Quitting saves again, and the next start reads the preference store again.
    disk->full = false;
    disk->failingReads = 0;
    Launch({.runLaunchHooks = false});
    EXPECT_EQ(Preferences().Load(kBackupKey, ""s), ToBase64(disk->Read(path).value_or("")));
    // After the full disk, quitting saves the 2. A preference store that could not be read stays
    // closed for that run, so quitting fails as well and the 1 remains.
    EXPECT_EQ(XPrefs::GetInt("n"), kept);
  }
  // One failure with the full disk, and two, on Save and on quitting, with the unreadable store.
  EXPECT_EQ(log.Count("its copy could not be stored"), 3);
}

TEST_F(KeyValueFile, IsSavedInTheBackgroundAndOnQuitting) {
  XPrefs::SetInt("n", 1);
  application->PostFocus(false);
  RunFrames();
  // Losing the focus is not enough to save.
  EXPECT_EQ(disk->writes, 0);
  application->PostBackground(true);
  RunFrames();
  EXPECT_EQ(disk->writes, 1);
  XPrefs::SetInt("n", 2);
  Launch({.runLaunchHooks = false});
  EXPECT_EQ(XPrefs::GetInt("n"), 2);
}

}  // namespace
}  // namespace vandrel
