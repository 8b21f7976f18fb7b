/*
 * Exercises how a Store keeps named JSON values through a Disk, and what becomes of them when the
 * disk fails or the file holds something else. A small record with Fields and Check travels
 * through saving and loading, while disk doubles inject failures underneath the Store. Several
 * tests plant raw text at the path, let one Store work on it, and open a fresh Store on the same
 * path to see what really reached the file. The last test uses the reader directly, without a
 * file.
 */
#include "engine/storage/store.h"

#include <filesystem>

#include "support/engine_test.h"
#include "support/troubled_files.h"

namespace vandrel {
namespace {

// Saved files give it by name, as "White"; the number 2 is rejected and leaves the field at its
// default.
enum class Fur { Brown, White };

struct Pet {
  Fur fur = Fur::Brown;
  float weight = 1;
  // A map whose keys are not strings is read from a list of pairs, such as [[1, [1, 2, 3]]], and
  // not from a JSON object.
  std::map<int, Vec3> places;

  // One list of names serves both directions: the object passed in decides whether a field is read
  // or written. A renamed key would no longer find values saved under the former name.
  void Fields(auto& field) {
    field("fur", fur);
    field("weight", weight);
    field("places", places);
  }
  // A record that fails this is rejected whole: {"weight": 0} loads as the caller's default, not
  // as a Pet with one field reset.
  void Check() const { Require(weight > 0, "weightless"); }
  bool operator==(const Pet&) const = default;
};

/// Fails its n-th operation; a failing write leaves half of its bytes behind.
struct FailingDisk : Disk {
  int untilFailure = 0;
  // True just at the call that finds 0, so a start of 1 lets one operation pass and fails the
  // second. After that the counter is negative and later operations go through, as they do from a
  // start of -1.
  bool Fails() { return untilFailure-- == 0; }
  void MaybeFail() {
    if (Fails()) throw DiskError("injected failure");
  }

  std::optional<std::string> Read(const std::string& path) override { return MaybeFail(), Disk::Read(path); }
  void Flush(const std::string& path) override { MaybeFail(), Disk::Flush(path); }
  void Rename(const std::string& from, const std::string& to) override { MaybeFail(), Disk::Rename(from, to); }
  void MakeFolders(const std::string& path) override { MaybeFail(), Disk::MakeFolders(path); }
  void Write(const std::string& path, std::string_view bytes) override {
    // The half has to be written before the countdown is asked, because the throw skips the full
    // write. Of eight bytes, a failure leaves four.
    Disk::Write(path, bytes.substr(0, bytes.size() / 2));
    MaybeFail();
    Disk::Write(path, bytes);
  }
};

struct StoreTest : EngineTest {
  StoreTest() { disk.MakeFolders(folder); }

  Disk disk;
  const std::string folder = host.info.dataDirectory + "/player";
  const std::string path = folder + "/store.json";
};

TEST_F(StoreTest, ValuesSurviveAndBadOnesGiveTheDefault) {
  // 0.1f is not exactly one tenth, so equality after loading also shows that the file keeps enough
  // digits of it.
  const Pet pet{Fur::White, 0.1f, {{2, {1, 2, 3}}}};
  Store(disk, path).Save("pet", pet);
  Store store(disk, path);
  EXPECT_EQ(store.Load("pet", Pet()), pet);

  // A value that is wholly wrong gives the caller's default; one wrong part only loses that part.
  const std::pair<const char*, Pet> bad[] = {{"7", pet},
                                             {"null", pet},
                                             {R"({"weight": 0})", pet},
                                             {R"({"fur": 2, "weight": 3})", {.weight = 3}},
                                             {R"({"weight": "1"})", {}},
                                             {R"({"weight": 1e300})", {}},
                                             {R"({"places": [[1.5, [0, 0, 0]]]})", {}},
                                             {R"({"places": [[1]]})", {}}};
  // The caller's default is pet, which differs from a fresh Pet, so the result tells the two
  // fallbacks apart: 7 gives back pet, while {"fur": 2, "weight": 3} gives the Brown of Pet's own
  // defaults and keeps the weight of 3.
  for (const auto& [json, loaded] : bad) {
    store.Save("pet", Data::Parse(json));
    EXPECT_EQ(store.Load("pet", pet), loaded) << json;
  }
  EXPECT_EQ(log.Count("Ignored the saved value \"pet\""), std::ssize(bad));
  // The message carries the path to the faulty part: places/0 is the first pair, whose key of 1.5
  // is not whole.
  EXPECT_EQ(log.Count("places/0: expected a whole number"), 1);

  store.DeleteFile();
  // Asks both the store that deleted the file and a fresh one, so neither memory nor disk may
  // still hold the key.
  EXPECT_FALSE(store.KeyExists("pet") || Store(disk, path).KeyExists("pet"));
}

TEST_F(StoreTest, AFailureAtAnyOperationLosesNothing) {
  int failures = 0;
  // Each round moves the failure one operation later, and the first save that completes without
  // using up the countdown ends the loop. A further disk step in saving is thus covered without a
  // change here.
  for (;; ++failures) {
    disk.Write(path, R"({"old": 1, "count": 1})");
    FailingDisk failing;
    failing.untilFailure = failures + 1;  // The read succeeds.
    Store store(failing, path);
    store.Save("count", 2);
    if (failing.untilFailure >= 0) break;

    EXPECT_TRUE(store.IsBehind());
    const Store afterCrash(disk, path);
    EXPECT_EQ(afterCrash.Load("old", 0), 1);
    // Either count is fine, the old 1 or the new 2, depending on which step failed. A 0 would mean
    // that the value was lost.
    EXPECT_NE(afterCrash.Load("count", 0), 0);
    // The countdown is already below zero, so this save meets no failure. It repeats the same
    // value, which must still be written because the file is behind.
    store.Save("count", 2);
    EXPECT_FALSE(store.IsBehind());
    EXPECT_EQ(Store(disk, path).Load("count", 0), 2);
  }
  // Without this, a save that met no injected failure at all would pass the test in round 0.
  EXPECT_GE(failures, 4);
  EXPECT_EQ(log.Count("Not saved"), failures);
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  const std::string good = R"({"count": 12})";
  // The first nine characters end at the colon, {"count":, so the value is cut off. "[1]" is valid
  // JSON but not an object, and the long run of brackets could exhaust the stack of a parser that
  // recurses for each one.
  const std::string contents[] = {good.substr(0, 9), "", "\xff\x01garbage", "[1]", std::string(100000, '[')};
  for (int i = 0; i < std::ssize(contents); ++i) {
    disk.Write(path, contents[i]);
    FailingDisk failing;
    failing.untilFailure = i == 0 ? 1 : -1;  // The first garbled file fails to be renamed.
    Store store(failing, path);
    EXPECT_EQ(store.Load("count", 0), 0);
    // In the first round the rename has already failed once, so the garbled file must still be
    // moved away before this save replaces it.
    store.Save("count", 1);
    // The names kept from earlier rounds are taken, so a number is added from the second on: i = 1
    // gives .damaged2.
    EXPECT_EQ(disk.Read(path + ".damaged" + (i ? std::to_string(i + 1) : "")), contents[i]);
    EXPECT_EQ(Store(disk, path).Load("count", 0), 1);
  }
  EXPECT_EQ(log.Count("is unreadable"), std::ssize(contents));
}

/// What a start finds in place of a sound file, and what then becomes of that file.
struct Trouble {
  const char* what;
  // Runs after a sound file is in place and before the Store opens. It may spoil the file, the
  // disk or both.
  std::function<void(const std::string& path, TroubledDisk& disk)> arrange;
  enum Outcome {
    Read,       // Its values come back.
    LeftAlone,  // Not this time, but it is not touched, and they come back at the next start.
    SetAside,   // It is damaged: the start is from defaults, and it is kept, as it was, beside the new one.
  } outcome;
  // Gets the set-aside file for SetAside and the original path otherwise. Null skips the check, as
  // where a successful save has replaced the file.
  std::function<bool(const std::string& asideOrFile)> isAsItWas = nullptr;
};

TEST_F(StoreTest, WhatCannotBeReadIsNeverWrittenOver) {
  // The tests save count again but not name, so name shows whether the old contents were carried
  // into the new file.
  const std::string good = R"({"count": 12, "name": "Bambi"})";
  const std::string outsideFile = host.info.dataDirectory + "/elsewhere.json";
  Disk().Write(outsideFile, good);
  // The returned lambda outlives this call, so it keeps its own copy of the bytes.
  const auto holds = [](std::string bytes) {
    return [bytes](const std::string& file) { return Disk().Read(file) == bytes; };
  };
  const Trouble troubles[] = {
      {"a read that fails once", [](auto&, TroubledDisk& disk) { disk.failingReads = 1; }, Trouble::Read},
      {"a read that always fails", [](auto&, TroubledDisk& disk) { disk.failingReads = 100; }, Trouble::LeftAlone,
       holds(good)},
      {"a full disk, and a temporary file left by the last one",
       [&](const std::string& file, TroubledDisk& disk) {
         Disk().Write(file + ".tmp", "{");
         // Reading still works and the save fails, so the original must stay whole and the next
         // start finds 12, not 13.
         disk.full = true;
       },
       Trouble::Read, holds(good)},
      {"a number no double holds",
       [](const std::string& file, auto&) { Disk().Write(file, R"({"count": 12, "far": -1e309, "name": "Bambi"})"); },
       Trouble::Read},
      {"a pipe", [](const std::string& file, auto&) { Disk().Remove(file), MakePipe(file); }, Trouble::SetAside,
       IsPipe},
      {"a file that never ends", [](const std::string& file, auto&) { Disk().Remove(file), MakeEndless(file); },
       Trouble::SetAside, IsEndless},
      // Only the link is set aside; what it leads to is not the game's.
      {"a link out of the data folder",
       [&](const std::string& file, auto&) { Disk().Remove(file), MakeLink(file, outsideFile); }, Trouble::SetAside,
       [&](const std::string& aside) { return IsLinkTo(aside, outsideFile) && Disk().Read(outsideFile) == good; }},
      {"a link to nothing",
       [&](const std::string& file, auto&) { Disk().Remove(file), MakeLink(file, folder + "/gone.json"); },
       Trouble::SetAside,
       [&](const std::string& aside) {
         // A write that followed the link would have created gone.json, so its absence matters as
         // much as the link itself.
         return IsLinkTo(aside, folder + "/gone.json") && !std::filesystem::exists(folder + "/gone.json");
       }},
  };
  for (const Trouble& trouble : troubles) {
    SCOPED_TRACE(trouble.what);
    disk.Write(path, good);
    TroubledDisk troubled;
    troubled.UseDataFolder(folder);
    trouble.arrange(path, troubled);
    std::optional<Store> store;
    // Opening a pipe can wait for a peer that does not come, so construction runs under a guard.
    // The optional lets the store be built inside the callback and used after it.
    EXPECT_FALSE(HungOnPipe(path, [&] { store.emplace(troubled, path); }));
    const bool read = trouble.outcome == Trouble::Read;
    EXPECT_EQ(store->Load("count", 0), read ? 12 : 0);
    EXPECT_EQ(store->Load("name", std::string()), read ? "Bambi" : "");
    EXPECT_EQ(store->IsUnreadable(), trouble.outcome == Trouble::LeftAlone);

    store->Save("count", 13);
    // Covers the .tmp planted in the full-disk case too, which must go although that save fails.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    const std::string aside = path + ".damaged";
    if (trouble.isAsItWas) {
      EXPECT_TRUE(trouble.isAsItWas(trouble.outcome == Trouble::SetAside ? aside : path));
    }
    const Store next(disk, path);
    // 12 remains where the save did not reach the file, because it was left alone or the disk was
    // full.
    EXPECT_EQ(next.Load("count", 0), trouble.outcome == Trouble::LeftAlone || troubled.full ? 12 : 13);
    EXPECT_EQ(next.Load("name", std::string()), trouble.outcome == Trouble::SetAside ? "" : "Bambi");
    // Frees the name; otherwise the next damaged file would be kept under a numbered one and the
    // check would look at the wrong file.
    disk.Remove(aside);
  }
}

TEST_F(StoreTest, OfASavedRecordListOrMapOnlyWhatIsWrongIsLost) {
  disk.Write(path, R"({"pet": {"fur": "White", "weight": "heavy", "places": [[1, [1, 2, 3]], [2, "x"], [3, [0, 0, 1]]]},
                       "flags": [true, 1, true, null, false, true],
                       "pets": {"Rex": {"weight": 2}, "Tom": 7}})");
  const Store store(disk, path);
  // The weight falls back to 1 and pair 2 is dropped, while their neighbours load.
  EXPECT_EQ(store.Load("pet", Pet()), (Pet{Fur::White, 1, {{1, {1, 2, 3}}, {3, {0, 0, 1}}}}));
  // A list keeps its length: 1 and null become false in place, so later entries keep their index.
  EXPECT_EQ(store.Load("flags", std::vector<bool>()), (std::vector<bool>{true, false, true, false, false, true}));
  // Tom is left out rather than loaded as a default Pet.
  EXPECT_EQ(store.Load("pets", std::map<std::string, Pet>()), (std::map<std::string, Pet>{{"Rex", {.weight = 2}}}));
  // One message for each loss: the weight, pair 2, two flags and Tom.
  EXPECT_EQ(log.Count("Ignored the saved value"), 5);
}

TEST_F(StoreTest, OnlyRegularFilesAreOpenedAndNoneWaits) {
  const std::string pipe = path + ".pipe", endless = path + ".zero";
  MakePipe(pipe);
  MakeEndless(endless);
  for (const std::string& file : {pipe, endless}) {
    EXPECT_FALSE(HungOnPipe(file, [&] {
      EXPECT_THROW(disk.Read(file), UnusableFile);
      EXPECT_THROW(disk.Append(file, "SteamACHV_16,Genius,True\n"), DiskError);
      EXPECT_THROW(disk.Write(file, "{}"), DiskError);
    })) << file;
  }
  // Writing has no such limit, so the same disk can make a file one byte too long for reading.
  disk.Write(path, std::string(Disk::kLargestFile + 1, ' '));
  EXPECT_THROW(disk.Read(path), UnusableFile);
}

TEST(Tables, AStrictReaderNamesTheMistypedKey) {
  std::vector<Pet> pets;
  try {
    // The empty record passes, since a missing field is no error even here; an unknown key is. The
    // path in the message begins with 1, the index of the second record.
    DataReader(Data::Parse(R"([{}, {"wieght": 2}])"), true).Read(pets);
    FAIL();
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(), "1/wieght: there is no such field");
  }
}

}  // namespace
}  // namespace vandrel
