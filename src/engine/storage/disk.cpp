#include "engine/storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include <fmt/format.h>

namespace vandrel {
namespace {

[[noreturn]] void Fail(const char* verb, const std::string& path, int error = errno) {
  throw DiskError(fmt::format("cannot {} {}: {}", verb, path, std::strerror(error)));
}

struct File {
  File(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  File(const File&) = delete;
  ~File() {
    if (descriptor >= 0) close(descriptor);
  }
  int descriptor;
};

void WriteAll(const std::string& path, std::string_view bytes, int flags) {
  const File file(path, O_WRONLY | O_CREAT | flags);
  if (file.descriptor < 0) Fail("write", path);
  while (!bytes.empty()) {
    const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) bytes.remove_prefix(count);
  }
}

}  // namespace

std::optional<std::string> Disk::Read(const std::string& path) {
  const File file(path, O_RDONLY);
  if (file.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file.descriptor < 0) Fail("read", path);
  std::string bytes;
  char buffer[16384];
  while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(buffer, count);
  }
  return bytes;
}

void Disk::Write(const std::string& path, std::string_view bytes) { WriteAll(path, bytes, O_TRUNC); }
void Disk::Append(const std::string& path, std::string_view bytes) { WriteAll(path, bytes, O_APPEND); }

void Disk::Flush(const std::string& path) {
  const File file(path, O_RDONLY);
  if (file.descriptor < 0 || fsync(file.descriptor) != 0) Fail("flush", path);
}

void Disk::Rename(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void Disk::Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void Disk::MakeFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("create", path, error.value());
}

void Disk::Replace(const std::string& path, std::string_view bytes) {
  const std::string folder = std::filesystem::absolute(path).parent_path(), temporary = path + ".tmp";
  MakeFolders(folder);
  Write(temporary, bytes);
  Flush(temporary);
  Rename(temporary, path);
  Flush(folder);
}

std::string Disk::SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  std::error_code ignored;
  for (int n = 2; std::filesystem::exists(aside, ignored); ++n) aside = fmt::format("{}.damaged{}", path, n);
  Rename(path, aside);
  return aside;
}

}  // namespace vandrel
