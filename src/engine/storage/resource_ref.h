#pragma once

#include "engine/core/resources.h"
#include "engine/storage/codec.h"

namespace vandrel {

/// A resource named by its path, as data tables hold them. It is made when first used, so a table of twenty tunes costs
/// nothing until one plays. `T` may be incomplete.
template <class T>
class ResourceRef {
 public:
  ResourceRef() = default;
  explicit ResourceRef(std::string path) : path(std::move(path)) {}

  const std::string& Path() const { return path; }
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const ResourceRef&) const = default;

  /// Null for an empty reference.
  std::shared_ptr<T> Get() const { return Resources::Load<T>(path); }
  operator std::shared_ptr<T>() const { return Get(); }

 private:
  std::string path;
};

/// An empty path is the empty reference; any other must be registered.
template <class T>
struct Codec<ResourceRef<T>> {
  static void Read(const DataReader& reader, ResourceRef<T>& value) {
    value = ResourceRef<T>(reader.Text());
    if (value && !Resources::Exists<T>(value.Path())) reader.Fail("there is no resource \"" + value.Path() + "\"");
  }
  static Data Write(const ResourceRef<T>& value) { return value.Path(); }
};

}  // namespace vandrel
