#pragma once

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

/// The file operations, each of which throws `DiskError`. They are virtual so that a test can make any of them fail.
class Disk {
 public:
  virtual ~Disk() = default;

  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& path);
  virtual void Write(const std::string& path, std::string_view bytes);
  virtual void Append(const std::string& path, std::string_view bytes);
  /// Waits until a file or a folder is really on the disk.
  virtual void Flush(const std::string& path);
  virtual void Rename(const std::string& from, const std::string& to);
  /// A missing file is no error.
  virtual void Remove(const std::string& path);
  virtual void MakeFolders(const std::string& path);

  /// Writes so that, whatever happens, the file is whole: old or new.
  void Replace(const std::string& path, std::string_view bytes);
  /// Renames a file to a free name beside it, and answers that name.
  std::string SetAside(const std::string& path);
};

}  // namespace vandrel
