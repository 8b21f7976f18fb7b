/*
 * Keeps a JSON map in memory and rewrites its whole file when a value changes. The constructor
 * loads the file and sorts failures into damaged, which is moved aside, and unreadable, which
 * stops writing for this run. `Put` and `DeleteKey` change the map first and then call `Write`, so
 * memory stays right even when the disk fails, and `behind` remembers that the file lags.
 */
#include "engine/storage/store.h"

#include "engine/core/process_state.h"
#include "engine/host/host.h"
#include "engine/storage/disk.h"

namespace vandrel {
namespace {

struct HostStore : Store {
  explicit HostStore(const char* name)
      : Store(Host::Current().GetDisk(), Host::Current().Info().dataDirectory + "/" + name) {}
};
struct SaveStore : HostStore {
  SaveStore() : HostStore("save.json") {}
};
struct PreferenceStore : HostStore {
  PreferenceStore() : HostStore("preferences.json") {}
};

/// Logs a failure of `work` and answers whether there was none.
bool Attempt(const char* consequence, auto work) {
  try {
    work();
    return true;
  } catch (const DiskError& error) {
    LogError("{}: {}", consequence, error.what());
    return false;
  }
}

}  // namespace

Store::Store(Disk& disk, std::string file) : disk(disk), path(std::move(file)) {
  disk.RemoveUnfinished(path);
  const auto damaged = [&](const char* reason) {
    LogError("{} is unreadable, so the game starts from its defaults: {}", path, reason);
    damagedFileInTheWay = true;
    Attempt("It stays where it is", [&] { MoveDamagedFile(); });
  };
  try {
    // `Entries` throws `DataError` for valid JSON that is not a map, so a file holding `[1]`
    // counts as damaged too.
    if (const auto text = disk.ReadPatiently(path)) values = Data::Parse(*text).Entries();
  } catch (const UnusableFile& error) {
    damaged(error.what());
  } catch (const DiskError& error) {
    LogError("{} cannot be read, so nothing is saved over it until the game starts again: {}", path, error.what());
    unreadable = true;
  } catch (const DataError& error) {
    damaged(error.what());
  }
}

void Store::Ignored(std::string_view key, std::string_view reason) const {
  LogWarning("Ignored the saved value \"{}\" in {}: {}", key, path, reason);
}

void Store::Put(std::string_view key, Data value) {
  const Data* stored = values.Find(key);
  // While the file is behind, even an unchanged value goes on to `Write`, which gives the failed
  // save another try.
  if (stored && *stored == value && !behind) return;
  values.Set(key, std::move(value));
  Write();
}

void Store::DeleteKey(std::string_view key) {
  if (!KeyExists(key) && !behind) return;
  values.Erase(key);
  Write();
}

void Store::DeleteFile() {
  values = Data::Map();
  if (KeepsToMemory()) return;
  behind = !Attempt("Not erased, until the next save", [&] {
    MoveDamagedFile();
    disk.Remove(path);
  });
}

void Store::Write() {
  if (KeepsToMemory()) return;
  behind = !Attempt("Not saved, until the next save", [&] {
    // Must come before `Replace`, which would overwrite the damaged file. If moving it throws,
    // nothing is written and the flag stays set for the next try.
    MoveDamagedFile();
    disk.Replace(path, values.ToJson(true));
  });
}

void Store::MoveDamagedFile() {
  if (!damagedFileInTheWay) return;
  LogWarning("The unreadable file is kept as {}", disk.SetAside(path));
  damagedFileInTheWay = false;
}

// Asked anew at every write, because a late attempt at the lock can still find the folder in use.
bool Store::KeepsToMemory() const { return unreadable || disk.DataFolderInUse(); }

Store& SaveFile() { return ProcessState<SaveStore>(); }
Store& Preferences() { return ProcessState<PreferenceStore>(); }

}  // namespace vandrel
