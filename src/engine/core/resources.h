#pragma once

// Meshes, clips, sounds and the like: made on first use, then shared.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/registry.h"

namespace vandrel {

namespace detail {
std::shared_ptr<void>& ResourceSlot(std::type_index type, std::string_view key);
}

/// The one `T` known by `key`; `make` answers it, by value or as a shared pointer, when it is first wanted.
///
///     renderer.mesh = Shared<Mesh>("Props/Bench", BenchMesh);
template <class T, class Make>
std::shared_ptr<T> Shared(std::string_view key, Make&& make) {
  std::shared_ptr<void>& slot = detail::ResourceSlot(typeid(T), key);
  if (!slot) {
    if constexpr (std::is_convertible_v<decltype(make()), std::shared_ptr<T>>) {
      slot = std::shared_ptr<T>(make());
    } else {
      slot = std::shared_ptr<T>(new T(make()));
    }
  }
  return std::static_pointer_cast<T>(slot);
}

/// Registers a resource that data tables and game code ask for by path.
///
///     const ResourceRecipe<AudioClip> kBleat("Audio/Voices/Sheep", Bleat);
template <class T>
struct ResourceRecipe {
  using Table = Registry<std::function<std::shared_ptr<T>()>>;

  template <class Make>
  ResourceRecipe(const std::string& path, Make make) {
    Table::Add(path, [path, make] { return Shared<T>(path, make); });
  }
};

namespace Resources {

template <class T>
bool Exists(std::string_view path) {
  return ResourceRecipe<T>::Table::Find(path) != nullptr;
}

/// Null when no `T` is registered at `path`.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  const auto* make = ResourceRecipe<T>::Table::Find(path);
  return make ? (*make)() : nullptr;
}

template <class T>
std::vector<std::string> Paths() {
  return ResourceRecipe<T>::Table::Names();
}

/// Frees what nothing refers to any more; it is made again when next wanted.
void ReleaseUnused();

}  // namespace Resources
}  // namespace vandrel
