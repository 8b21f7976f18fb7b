#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vandrel {

/// A file operation that failed; says which, on what, and why.
class DiskError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// What lies at a path is no file of ours: a pipe, a device, a folder, or far too much to be one.
class UnusableFile : public DiskError {
 public:
  using DiskError::DiskError;
};

/// Another copy of the game holds the data folder, so this one may change nothing in it.
class FolderInUse : public DiskError {
 public:
  using DiskError::DiskError;
};

class DataFolder;

/// The file operations, each of which throws `DiskError`. They are virtual so that a test can make any of them fail.
/// Only regular files are read or written, and opening never waits.
class Disk {
 public:
  /// More than any file of ours holds.
  static constexpr size_t kLargestFile = 16 << 20;

  Disk();
  virtual ~Disk();

  /// From now on the files in `folder` are the player's: nothing in it is changed unless this disk holds the folder's
  /// lock, which it keeps for as long as it lives, and a link in it is followed only as far as it stays in it.
  void UseDataFolder(const std::string& folder);
  /// As it was given to `UseDataFolder`; empty before.
  const std::string& DataFolderPath() const;
  /// Another copy of the game holds the data folder, so nothing in it is written in this run.
  bool DataFolderInUse() const;

  /// Nothing when there is no such file; throws `UnusableFile` for what is not a regular file or is larger than
  /// `kLargestFile`.
  virtual std::optional<std::string> Read(const std::string& path);
  virtual void Write(const std::string& path, std::string_view bytes);
  virtual void Append(const std::string& path, std::string_view bytes);
  /// Waits until a file or a folder is really on the disk.
  virtual void Flush(const std::string& path);
  virtual void Rename(const std::string& from, const std::string& to);
  /// A missing file is no error.
  virtual void Remove(const std::string& path);
  virtual void MakeFolders(const std::string& path);

  /// `Read`, tried a few times over while reading fails, as it may for a moment (too many open files, a flaky
  /// drive). Throws the last `DiskError` when it keeps failing, and `UnusableFile` at once.
  std::optional<std::string> ReadPatiently(const std::string& path);
  /// Writes so that, whatever happens, the file is whole: old or new. On a failure nothing is left beside it.
  void Replace(const std::string& path, std::string_view bytes);
  /// Removes what a `Replace` that never finished left beside the file; a failure is only logged.
  void RemoveUnfinished(const std::string& path);
  /// Renames a file to a free name beside it, made with `suffix`, and answers that name.
  std::string SetAside(const std::string& path, std::string_view suffix = ".damaged");

 private:
  /// Where to open `path`, and whether it is the player's, so that a link there must not be followed.
  std::pair<std::string, bool> Opened(const char* verb, const std::string& path) const;
  /// Throws unless `path` may be changed.
  void MayChange(const char* verb, const std::string& path);

  std::unique_ptr<DataFolder> dataFolder;
};

}  // namespace vandrel
