/*
 * Holds the running application's values by key, allowing one store at a time, and frees them
 * newest first.
 */
#include "engine/core/process_state.h"

#include <stdexcept>

namespace vandrel::detail {
namespace {

ProcessStore* current = nullptr;

}  // namespace

ProcessStore::ProcessStore() {
  if (current) throw std::logic_error("only one Application can run at a time");
  current = this;
}

ProcessStore::~ProcessStore() {
  // `current` stays set and the list is tested again each time, so a value whose destructor makes
  // another still gets both freed.
  while (!owned.empty()) {
    const Owned last = owned.back();
    owned.pop_back();
    last.free(values[last.key]);
    values[last.key] = nullptr;
  }
  current = nullptr;
}

size_t ProcessStore::NewKey() {
  static size_t count = 0;
  return count++;
}

ProcessStore& ProcessStore::Current() {
  if (!current) throw std::logic_error("no Application is running");
  return *current;
}

void* ProcessStore::Keep(size_t key, void* value, void (*free)(void*)) {
  if (key >= values.size()) values.resize(key + 1);
  owned.push_back({key, free});
  return values[key] = value;
}

}  // namespace vandrel::detail
