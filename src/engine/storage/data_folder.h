#pragma once

#include <string>

namespace vandrel {

/// The folder that holds the player's files. One copy of the game at a time may change anything in it: the one that
/// holds its lock, a lock that the system lets go of when the process ends, however it ends. Its files are used only
/// where they lie in it: a link that leads out of it, or to nothing, is refused.
class DataFolder {
 public:
  static constexpr char kLockFile[] = "vandrel.lock";

  /// Takes the lock, or says in the log that another copy of the game has it.
  explicit DataFolder(std::string folder);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  /// As it was given.
  const std::string& Given() const { return given; }
  /// Whether `file` lies in the folder, going by its name alone.
  bool Holds(const std::string& file) const;
  /// Another copy of the game holds the lock, so this one changes nothing here until it is started again.
  bool InUse() const { return inUse; }

  /// Throws `DiskError` unless this copy holds the lock. One that could not be taken before, when the folder could not
  /// be written, is tried again.
  void RequireLock(const char* verb, const std::string& file);
  /// Where `file` really is: a link is followed only as far as it stays in the folder. Throws `UnusableFile` for a link
  /// that leads out of it or to nothing.
  std::string Within(const char* verb, const std::string& file) const;

 private:
  /// Answers why the lock was not taken; empty when it was.
  std::string TakeLock();

  std::string given;
  /// Absolute.
  std::string path;
  int descriptor = -1;
  bool inUse = false;
};

}  // namespace vandrel
