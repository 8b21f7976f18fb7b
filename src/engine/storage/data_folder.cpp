#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/disk.h"

namespace vandrel {
namespace {

namespace fs = std::filesystem;

/// The path with every link followed, or nothing when something on the way is missing.
std::optional<std::string> RealPath(const std::string& path) {
  char real[PATH_MAX];
  if (!realpath(path.c_str(), real)) return std::nullopt;
  return std::string(real);
}

bool IsWithin(const fs::path& file, const fs::path& folder) {
  const fs::path relative = file.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

void SayInUse(const std::string& folder) {
  LogError("Another copy of the game is using {}, so this one saves nothing until it is started again", folder);
}

}  // namespace

DataFolder::DataFolder(std::string folder)
    : given(std::move(folder)), path(fs::absolute(given).lexically_normal().string()) {
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  TakeLock();
  if (inUse) SayInUse(path);
}

DataFolder::~DataFolder() {
  if (descriptor >= 0) close(descriptor);
}

bool DataFolder::Holds(const std::string& file) const {
  const fs::path relative = fs::absolute(file).lexically_normal().lexically_relative(path);
  return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::string DataFolder::TakeLock() {
  std::error_code ignored;
  fs::create_directories(path, ignored);
  // Read-only is enough for the lock, and lets a lock file that is not ours to write still serve.
  const int file =
      open((path + "/" + kLockFile).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (file < 0) return std::strerror(errno);
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(file);
    inUse = error == EWOULDBLOCK;
    return std::strerror(error);
  }
  descriptor = file;
  return {};
}

void DataFolder::RequireLock(const char* verb, const std::string& file) {
  if (descriptor >= 0) return;
  if (!inUse) {
    const std::string whyNot = TakeLock();
    if (descriptor >= 0) return;
    if (!inUse) throw DiskError(fmt::format("cannot {} {}: cannot lock {}: {}", verb, file, path, whyNot));
    SayInUse(path);
  }
  throw FolderInUse(fmt::format("cannot {} {}: another copy of the game is using {}", verb, file, path));
}

std::string DataFolder::Within(const char* verb, const std::string& file) const {
  const std::optional<std::string> folder = RealPath(path);
  if (!folder) return file;  // There is no folder yet, so nothing in it.
  if (const std::optional<std::string> real = RealPath(file)) {
    if (IsWithin(*real, *folder)) return *real;
    throw UnusableFile(fmt::format("cannot {} {}: it is a link out of the data folder, to {}", verb, file, *real));
  }
  if (errno != ENOENT) return file;  // Opening it will say what is wrong.
  struct stat status {};
  if (lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    std::error_code error;
    const fs::path target = fs::read_symlink(file, error);
    throw UnusableFile(fmt::format("cannot {} {}: it is a link to {}, which is missing", verb, file, target.string()));
  }
  // Nothing is there yet: what it would be made in must lie in the folder.
  const std::optional<std::string> parent = RealPath(fs::absolute(file).parent_path().string());
  if (!parent) return file;
  if (IsWithin(*parent, *folder)) return (fs::path(*parent) / fs::path(file).filename()).string();
  throw UnusableFile(fmt::format("cannot {} {}: it is in a link out of the data folder, to {}", verb, file, *parent));
}

}  // namespace vandrel
