#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace vandrel {

class Referable;

namespace detail {

/// A place in the table of living things, and which of that place's tenants is meant. Slot 0 is never used.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  Referable* Target() const;
  bool operator==(const Handle&) const = default;
};

struct HandleSlot {
  Referable* target = nullptr;
  uint32_t generation = 0;
};

inline HandleSlot* handleSlots = nullptr;

inline Referable* Handle::Target() const {
  return slot != 0 && handleSlots[slot].generation == generation ? handleSlots[slot].target : nullptr;
}

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

}  // namespace detail

/// Something that a `Ref` can point to: an object, a component, a scene. Main thread only.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

  /// How a fault report names it.
  virtual std::string Describe() const;

 private:
  template <class>
  friend class Ref;
  detail::Handle handle;
};

/// A weak reference that reads null once its target has been freed. Using a null one throws, which ends the hook that
/// did it and is reported as a fault. `T` may be incomplete wherever the reference is only stored or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::derived_from<U, Referable> && std::convertible_to<U*, T*> Ref(U& target)
      : pointer(&target), handle(static_cast<const Referable&>(target).handle) {}
  template <class U>
  requires std::derived_from<U, Referable> && std::convertible_to<U*, T*> Ref(U* target)
      : Ref(target ? Ref(*target) : Ref()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.handle) {}
  /// Points to an interface or a member of `owner`, for as long as `owner` lives.
  Ref(T* part, const Referable& owner) : pointer(part), handle(part ? owner.handle : detail::Handle()) {}

  /// Null when the target is gone. Do not keep the pointer across frames.
  T* Get() const { return handle.Target() ? pointer : nullptr; }
  explicit operator bool() const { return handle.Target() != nullptr; }
  T* operator->() const {
    if (!handle.Target()) detail::ThrowNullRef(typeid(T*));
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as another type; null when it is not one.
  template <class U>
  Ref<U> As() const {
    Referable* target = handle.Target();
    return target ? Ref<U>(dynamic_cast<U*>(target), *target) : Ref<U>();
  }
  /// The living thing behind the reference, or null.
  const Referable* Owner() const { return handle.Target(); }

  /// All null references are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  template <class>
  friend class Ref;
  T* pointer = nullptr;
  detail::Handle handle;
};

template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T*) -> Ref<T>;

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace vandrel
