#pragma once

// Saved files in the states that a player's disk can leave them in.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/storage/disk.h"

namespace vandrel {

/// A disk whose reads fail for a while, and which may be full.
struct TroubledDisk : Disk {
  int failingReads = 0;
  bool full = false;
  /// Only paths that hold this fail; empty for all.
  std::string troubled;

  bool Troubled(const std::string& path) const { return path.find(troubled) != std::string::npos; }

  std::optional<std::string> Read(const std::string& path) override {
    if (Troubled(path) && failingReads > 0) {
      --failingReads;
      throw DiskError(fmt::format("cannot read {}: Input/output error", path));
    }
    return Disk::Read(path);
  }
  /// As a full disk does, it takes half and then gives up.
  void Write(const std::string& path, std::string_view bytes) override {
    if (!full || !Troubled(path)) return Disk::Write(path, bytes);
    Disk::Write(path, bytes.substr(0, bytes.size() / 2));
    throw DiskError(fmt::format("cannot write {}: No space left on device", path));
  }
};

/// Puts a named pipe at `path`, which blocks whoever opens it while nobody is at the other end.
inline void MakePipe(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }
/// Puts a link to a file that never ends at `path`.
inline void MakeEndless(const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }

inline void MakeLink(const std::string& path, const std::string& target) {
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
}

inline bool IsLinkTo(const std::string& path, const std::string& target) {
  char read[4096] = {};
  return readlink(path.c_str(), read, sizeof read - 1) > 0 && std::string_view(read) == target;
}

inline bool IsPipe(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

inline bool IsEndless(const std::string& path) { return IsLinkTo(path, "/dev/zero"); }

/// Runs `work` and answers whether it hung on a pipe at `path`, which is then opened from the other end every few
/// seconds so that the test goes on.
inline bool HungOnPipe(const std::string& path, const std::function<void()>& work) {
  std::promise<void> finished;
  bool freed = false;
  std::thread watchdog([&, done = finished.get_future()] {
    while (done.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
      freed = true;
      close(open(path.c_str(), O_RDWR | O_NONBLOCK));
    }
  });
  work();
  finished.set_value();
  watchdog.join();
  return freed;
}

}  // namespace vandrel
