/*
 * Caches shared resources by type and key, and drops those that only the cache still holds.
 */
#include "engine/core/resources.h"

#include "engine/core/process_state.h"

namespace vandrel {
namespace {

struct ResourceCache {
  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> types;
};

}  // namespace

std::shared_ptr<void>& detail::ResourceSlot(std::type_index type, std::string_view key) {
  auto& slots = ProcessState<ResourceCache>().types[type];
  const auto found = slots.find(key);
  // Map nodes do not move, so Shared can hold this reference while its `make` adds other
  // resources.
  return found != slots.end() ? found->second : slots[std::string(key)];
}

void Resources::ReleaseUnused() {
  for (auto& [type, slots] : ProcessState<ResourceCache>().types) {
    for (auto& [key, resource] : slots) {
      if (resource.use_count() == 1) resource.reset();
    }
  }
}

}  // namespace vandrel
