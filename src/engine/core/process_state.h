#pragma once

#include <cstddef>
#include <vector>

namespace vandrel {

namespace detail {

/// Owns the one value of each type. The application holds it; values are freed in the reverse of their making.
class ProcessStore {
 public:
  ProcessStore();
  ProcessStore(const ProcessStore&) = delete;
  ~ProcessStore();

  static size_t NewKey();
  /// Throws when no application is running.
  static ProcessStore& Current();

  void* Find(size_t key) const { return key < values.size() ? values[key] : nullptr; }
  void* Keep(size_t key, void* value, void (*free)(void*));

 private:
  struct Owned {
    size_t key;
    void (*free)(void*);
  };
  std::vector<void*> values;
  std::vector<Owned> owned;
};

}  // namespace detail

/// The running application's one `T`, made on first use. This stands in for every mutable static, so that a new
/// `Application` is a true restart. It outlives all objects and components.
template <class T>
T& ProcessState() {
  static const size_t key = detail::ProcessStore::NewKey();
  detail::ProcessStore& store = detail::ProcessStore::Current();
  void* value = store.Find(key);
  if (!value) value = store.Keep(key, new T(), [](void* made) { delete static_cast<T*>(made); });
  return *static_cast<T*>(value);
}

}  // namespace vandrel
