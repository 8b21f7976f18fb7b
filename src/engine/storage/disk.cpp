/*
 * Reads and changes files through POSIX calls and turns their failures into `DiskError`. Once a
 * data folder is set, a path inside it takes extra steps: `MayChange` demands the folder's lock
 * before a change, and `Opened` resolves links before a read or a write. `Replace` and
 * `ReadPatiently` are built from the virtual operations, so an override of one of those takes part
 * in them too. `Replace` collects its bytes in a `.tmp` file, which `RemoveUnfinished` clears
 * away.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace vandrel {
namespace {

// The default `errno` is read where `Fail` is called, so call it before anything else can change
// `errno`.
[[noreturn]] void Fail(const char* verb, const std::string& path, int error = errno) {
  throw DiskError(fmt::format("cannot {} {}: {}", verb, path, std::strerror(error)));
}

constexpr int kReadAttempts = 3;
constexpr auto kPauseBetweenAttempts = std::chrono::milliseconds(50);

/// Opening a pipe with no other end, or a device, must not wait: `O_NONBLOCK` lets it fail, or come back at once.
struct File {
  File(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)) {}
  File(const File&) = delete;
  ~File() {
    if (descriptor >= 0) close(descriptor);
  }
  int descriptor;
};

/// The size of an open regular file; anything else is refused.
size_t RegularFileSize(const File& file, const char* verb, const std::string& path) {
  // Asks the open descriptor and not the path, so the answer holds for the file in use even if the
  // path is renamed meanwhile.
  struct stat status {};
  if (fstat(file.descriptor, &status) != 0) Fail(verb, path);
  if (!S_ISREG(status.st_mode)) throw UnusableFile(fmt::format("cannot {} {}: it is not a regular file", verb, path));
  return status.st_size;
}

[[noreturn]] void FailTooLarge(const std::string& path) {
  throw UnusableFile(fmt::format("cannot read {}: it holds more than {} MB", path, Disk::kLargestFile >> 20));
}

void WriteAll(const std::string& path, const std::string& opened, std::string_view bytes, int flags) {
  const File file(opened, O_WRONLY | O_CREAT | flags);
  if (file.descriptor < 0) Fail("write", path);
  RegularFileSize(file, "write", path);
  while (!bytes.empty()) {
    // `write` may take fewer bytes than offered: of 10000 it may take 4096, and the loop goes on
    // with the other 5904. After an interrupting signal the same bytes are offered again.
    const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) bytes.remove_prefix(count);
  }
}

}  // namespace

// Defined here, where `DataFolder` is complete, as `unique_ptr` needs in order to delete it.
Disk::Disk() = default;
Disk::~Disk() = default;

void Disk::UseDataFolder(const std::string& folder) {
  dataFolder.reset();  // Lets go of the lock first, should the folder be the same.
  dataFolder = std::make_unique<DataFolder>(folder);
}

const std::string& Disk::DataFolderPath() const {
  static const std::string none;
  return dataFolder ? dataFolder->Given() : none;
}

bool Disk::DataFolderInUse() const { return dataFolder && dataFolder->InUse(); }

std::pair<std::string, bool> Disk::Opened(const char* verb, const std::string& path) const {
  if (!dataFolder || !dataFolder->Holds(path)) return {path, false};
  return {dataFolder->Within(verb, path), true};
}

void Disk::MayChange(const char* verb, const std::string& path) {
  // `Holds` is false for the folder itself, so creating that needs no lock.
  if (dataFolder && dataFolder->Holds(path)) dataFolder->RequireLock(verb, path);
}

std::optional<std::string> Disk::Read(const std::string& path) {
  const auto [opened, isPlayers] = Opened("read", path);
  // Should the last part of the path have become a link since `Opened` resolved it, `O_NOFOLLOW`
  // makes opening it fail.
  const File file(opened, O_RDONLY | (isPlayers ? O_NOFOLLOW : 0));
  if (file.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file.descriptor < 0) Fail("read", path);
  if (RegularFileSize(file, "read", path) > kLargestFile) FailTooLarge(path);
  std::string bytes;
  char buffer[16384];
  while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(buffer, count);
    if (bytes.size() > kLargestFile) FailTooLarge(path);  // It grows while being read.
  }
  return bytes;
}

std::optional<std::string> Disk::ReadPatiently(const std::string& path) {
  // Three attempts have two pauses between them, about 100 ms in all. A missing file is an answer,
  // not a failure, and returns at once.
  for (int attempt = 1;; ++attempt) {
    try {
      return Read(path);
    } catch (const UnusableFile&) {
      // It is a `DiskError` too, so it must be caught first or it would be tried again.
      throw;
    } catch (const DiskError& error) {
      if (attempt == kReadAttempts) throw;
      LogWarning("{}; trying again", error.what());
      std::this_thread::sleep_for(kPauseBetweenAttempts);
    }
  }
}

void Disk::Write(const std::string& path, std::string_view bytes) {
  MayChange("write", path);
  const auto [opened, isPlayers] = Opened("write", path);
  WriteAll(path, opened, bytes, O_TRUNC | (isPlayers ? O_NOFOLLOW : 0));
}

void Disk::Append(const std::string& path, std::string_view bytes) {
  MayChange("write", path);
  const auto [opened, isPlayers] = Opened("write", path);
  WriteAll(path, opened, bytes, O_APPEND | (isPlayers ? O_NOFOLLOW : 0));
}

void Disk::Flush(const std::string& path) {
  // A folder cannot be opened for writing, but `fsync` works on a read-only descriptor.
  const File file(path, O_RDONLY);
  if (file.descriptor < 0 || fsync(file.descriptor) != 0) Fail("flush", path);
}

void Disk::Rename(const std::string& from, const std::string& to) {
  MayChange("rename", from);
  MayChange("rename", to);
  if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void Disk::Remove(const std::string& path) {
  MayChange("remove", path);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void Disk::MakeFolders(const std::string& path) {
  MayChange("create", path);
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // `create_directories` reports through `error`, so `errno` may hold something unrelated.
  if (error) Fail("create", path, error.value());
}

void Disk::Replace(const std::string& path, std::string_view bytes) {
  // Made absolute because a bare "save.json" has an empty parent path.
  const std::string folder = std::filesystem::absolute(path).parent_path(), temporary = path + ".tmp";
  MakeFolders(folder);
  try {
    Write(temporary, bytes);
    // The bytes must reach the disk before the name does, or a power cut could leave `path` naming
    // a file without its contents.
    Flush(temporary);
    Rename(temporary, path);
  } catch (const DiskError&) {
    RemoveUnfinished(path);
    throw;
  }
  // Makes the rename itself last. If this throws, `path` already holds the new bytes.
  Flush(folder);
}

void Disk::RemoveUnfinished(const std::string& path) {
  // What another copy of the game left may be what it is writing now.
  if (DataFolderInUse()) return;
  try {
    Remove(path + ".tmp");
  } catch (const DiskError& error) {
    LogWarning("{}", error.what());
  }
}

std::string Disk::SetAside(const std::string& path, std::string_view suffix) {
  std::string aside = fmt::format("{}{}", path, suffix);
  std::error_code ignored;
  // A link there that leads nowhere is something too.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)); ++n) {
    // For "save.json" the names tried are "save.json.damaged", "save.json.damaged2",
    // "save.json.damaged3" and so on, since `Rename` would replace an existing file.
    aside = fmt::format("{}{}{}", path, suffix, n);
  }
  Rename(path, aside);
  return aside;
}

}  // namespace vandrel
