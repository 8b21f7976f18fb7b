#pragma once

#include "engine/core/log.h"
#include "engine/storage/codec.h"

namespace vandrel {

class Disk;

/// Typed values by key in one JSON file, which is written whole and safely on every change. A failed write is logged
/// and tried again with the next change. A file that cannot be read is renamed aside, never overwritten.
class Store {
 public:
  Store(Disk& disk, std::string path);

  template <class T>
  void Save(std::string_view key, const T& value) {
    Put(key, ToData(value));
  }

  /// `fallback` when the key is missing and, with a warning, when what it holds is not a valid `T`.
  template <class T>
  T Load(std::string_view key, T fallback) const {
    const Data* stored = values.Find(key);
    try {
      return stored ? FromData<T>(*stored) : fallback;
    } catch (const DataError& error) {
      LogWarning("Ignored the saved value \"{}\" in {}: {}", key, path, error.what());
      return fallback;
    }
  }

  bool KeyExists(std::string_view key) const { return values.Find(key) != nullptr; }
  void DeleteKey(std::string_view key);
  void DeleteFile();

 private:
  void Put(std::string_view key, Data value);
  void Write();
  void MoveDamagedFile();

  Disk& disk;
  std::string path;
  Data values = Data::Map();
  bool damagedFileInTheWay = false;
  bool behind = false;
};

/// The player's progress and settings: "save.json" in the data directory.
Store& SaveFile();
/// The engine's preference store: "preferences.json" in the data directory.
Store& Preferences();

}  // namespace vandrel
