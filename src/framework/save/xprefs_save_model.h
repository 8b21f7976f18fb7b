#pragma once

#include <functional>

#include "framework/save/xprefs_pools.h"

namespace vandrel {

/// The pools of `XPrefs` and their file: "SAVE", "DATA", the payload's CRC-32, its length (both 32 bits,
/// little-endian), then the payload, which is JSON. A Base64 copy of the whole file is kept among the preferences.
class XPrefsSaveModel {
 public:
  const XPrefsPools& Pools() const { return pools; }
  XPrefsPools& EditPools() {
    isChanged = true;
    return pools;
  }
  /// Despite its name, whether loading went wrong.
  bool IsLoaded() const { return isLoaded; }
  /// The file is there but could not be read, nor its copy: nothing is written over either in this run.
  bool IsUnreadable() const { return unreadable; }
  /// The last save could not be written, so the file holds less than the pools until a save succeeds.
  bool IsBehind() const { return behind; }

  /// A file that cannot be used is replaced by its copy, and set aside; a missing one is an empty store.
  void LoadFromData(const std::string& directory, const std::string& name);
  /// Writes if the content differs from what was last written. `completion` runs if there was a change and it is safe.
  void Save(const std::string& directory, const std::string& name, const std::function<void()>& completion);

 private:
  /// Whether a sound copy was taken over.
  bool LoadFromBackup(const std::string& name);
  /// False for a damaged image; throws for a sound one whose payload is not a store.
  bool TakeOver(std::string_view image);
  void Write(const std::string& directory, const std::string& name);

  XPrefsPools pools;
  bool isLoaded = false;
  bool unreadable = false;
  bool behind = false;
  bool isChanged = false;
  bool inFSWrite = false;
  /// Of the last payload that reached the disk.
  std::optional<uint32_t> lastCrc;
};

}  // namespace vandrel
