#include "engine/storage/store.h"

#include "support/engine_test.h"

namespace vandrel {
namespace {

enum class Fur { Brown, White };

struct Pet {
  Fur fur = Fur::Brown;
  float weight = 1;
  std::map<int, Vec3> places;

  void Fields(auto& field) {
    field("fur", fur);
    field("weight", weight);
    field("places", places);
  }
  void Check() const { Require(weight > 0, "weightless"); }
  bool operator==(const Pet&) const = default;
};

/// Fails its n-th operation; a failing write leaves half of its bytes behind.
struct FailingDisk : Disk {
  int untilFailure = 0;
  bool Fails() { return untilFailure-- == 0; }
  void MaybeFail() {
    if (Fails()) throw DiskError("injected failure");
  }

  std::optional<std::string> Read(const std::string& path) override { return MaybeFail(), Disk::Read(path); }
  void Flush(const std::string& path) override { MaybeFail(), Disk::Flush(path); }
  void Rename(const std::string& from, const std::string& to) override { MaybeFail(), Disk::Rename(from, to); }
  void MakeFolders(const std::string& path) override { MaybeFail(), Disk::MakeFolders(path); }
  void Write(const std::string& path, std::string_view bytes) override {
    Disk::Write(path, bytes.substr(0, bytes.size() / 2));
    MaybeFail();
    Disk::Write(path, bytes);
  }
};

struct StoreTest : EngineTest {
  Disk disk;
  const std::string path = host.info.dataDirectory + "/store.json";
};

TEST_F(StoreTest, ValuesSurviveAndBadOnesGiveTheDefault) {
  const Pet pet{Fur::White, 0.1f, {{2, {1, 2, 3}}}};
  Store(disk, path).Save("pet", pet);
  Store store(disk, path);
  EXPECT_EQ(store.Load("pet", Pet()), pet);

  const char* bad[] = {"7",
                       "null",
                       R"({"fur": 2})",
                       R"({"weight": "1"})",
                       R"({"weight": 1e300})",
                       R"({"weight": 0})",
                       R"({"places": [[1.5, [0, 0, 0]]]})",
                       R"({"places": [[1]]})"};
  for (const char* json : bad) {
    store.Save("pet", Data::Parse(json));
    EXPECT_EQ(store.Load("pet", pet), pet) << json;
  }
  EXPECT_EQ(log.Count("Ignored the saved value \"pet\""), std::ssize(bad));
  EXPECT_EQ(log.Count("places/0: expected a whole number"), 1);

  store.DeleteFile();
  EXPECT_FALSE(store.KeyExists("pet") || Store(disk, path).KeyExists("pet"));
}

TEST_F(StoreTest, AFailureAtAnyOperationLosesNothing) {
  int failures = 0;
  for (;; ++failures) {
    disk.Write(path, R"({"old": 1, "count": 1})");
    FailingDisk failing;
    failing.untilFailure = failures + 1;  // The read succeeds.
    Store store(failing, path);
    store.Save("count", 2);
    if (failing.untilFailure >= 0) break;

    const Store afterCrash(disk, path);
    EXPECT_EQ(afterCrash.Load("old", 0), 1);
    EXPECT_NE(afterCrash.Load("count", 0), 0);
    store.Save("count", 2);
    EXPECT_EQ(Store(disk, path).Load("count", 0), 2);
  }
  EXPECT_GE(failures, 4);
  EXPECT_EQ(log.Count("Not saved"), failures);
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  const std::string good = R"({"count": 12})";
  const std::string contents[] = {
      good.substr(0, 9), "", "\xff\x01garbage", "[1]", std::string(100000, '['), good, good};
  for (int i = 0; i < std::ssize(contents); ++i) {
    disk.Write(path, contents[i]);
    FailingDisk failing;
    // The good file fails to be read; the first garbled one fails to be renamed.
    failing.untilFailure = contents[i] == good ? 0 : i == 0 ? 1 : -1;
    Store store(failing, path);
    EXPECT_EQ(store.Load("count", 0), 0);
    store.Save("count", 1);
    EXPECT_EQ(disk.Read(path + ".damaged" + (i ? std::to_string(i + 1) : "")), contents[i]);
    EXPECT_EQ(Store(disk, path).Load("count", 0), 1);
  }
  EXPECT_EQ(log.Count("is unreadable"), std::ssize(contents));
}

TEST(Tables, AStrictReaderNamesTheMistypedKey) {
  std::vector<Pet> pets;
  try {
    DataReader(Data::Parse(R"([{}, {"wieght": 2}])"), true).Read(pets);
    FAIL();
  } catch (const DataError& error) {
    EXPECT_STREQ(error.what(), "1/wieght: there is no such field");
  }
}

}  // namespace
}  // namespace vandrel
