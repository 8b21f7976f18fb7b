#pragma once

#include "engine/core/log.h"
#include "engine/storage/codec.h"

namespace vandrel {

class Disk;

/// Typed values by key in one JSON file, which is written whole and safely on every change. A failed write is logged
/// and tried again with the next change. A damaged file is renamed aside, never overwritten. A file that cannot be
/// read at all is left alone: the store keeps its values in memory only, until the game starts again. So it does while
/// another copy of the game holds the data folder.
class Store {
 public:
  Store(Disk& disk, std::string path);

  template <class T>
  void Save(std::string_view key, const T& value) {
    Put(key, ToData(value));
  }

  /// `fallback` when the key is missing and, with a warning, when what it holds is not a valid `T`. Of a record, a
  /// list or a map only the parts that are not valid are left out, each with a warning.
  template <class T>
  T Load(std::string_view key, T fallback) const {
    const Data* stored = values.Find(key);
    try {
      return stored ? SalvageFromData<T>(*stored, [&](std::string_view complaint) { Ignored(key, complaint); })
                    : fallback;
    } catch (const DataError& error) {
      Ignored(key, error.what());
      return fallback;
    }
  }

  bool KeyExists(std::string_view key) const { return values.Find(key) != nullptr; }
  void DeleteKey(std::string_view key);
  void DeleteFile();

  /// The file is there but could not be read, so nothing is written to it in this run.
  bool IsUnreadable() const { return unreadable; }
  /// Nothing is written in this run: the file could not be read, or another copy of the game holds the data folder.
  bool KeepsToMemory() const;
  /// The last change could not be written, so the file holds less than the store until a write succeeds.
  bool IsBehind() const { return behind; }
  /// Every value is in the file: no save has failed since the last that worked, and this run may write it.
  bool IsSaved() const { return !KeepsToMemory() && !behind; }
  const std::string& Path() const { return path; }

 private:
  void Ignored(std::string_view key, std::string_view reason) const;
  void Put(std::string_view key, Data value);
  void Write();
  void MoveDamagedFile();

  Disk& disk;
  std::string path;
  Data values = Data::Map();
  bool damagedFileInTheWay = false;
  bool unreadable = false;
  bool behind = false;
};

/// The player's progress and settings: "save.json" in the data directory.
Store& SaveFile();
/// The engine's preference store: "preferences.json" in the data directory.
Store& Preferences();

}  // namespace vandrel
