#pragma once

// The publisher layer's singletons, which make themselves on first use.

#include <mutex>

#include "engine/core/find.h"
#include "engine/core/type_name.h"

namespace vandrel {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  /// Once, on an instance that `SingletonCreator` made; never on one that it found.
  virtual void OnSingletonInit() {}
};

class SingletonCreator {
 public:
  /// `T` has a private constructor without parameters and names this class as a friend.
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    if constexpr (!std::is_default_constructible_v<T> && requires { new T(); }) {
      std::unique_ptr<T> made(new T());
      static_cast<ISingleton&>(*made).OnSingletonInit();
      return made;
    } else {
      throw std::logic_error("Non-public ctor() not found! in " + FullTypeName(typeid(T)));
    }
  }

  template <class T>
  static Ref<T> CreateSingletonComponent() {
    if (const Ref<T> placed = Find<T>()) return placed;
    Object& holder = Object::Create("[Singleton]" + TypeName(typeid(T)));
    holder.KeepAcrossScenes();
    T& made = holder.Add<T>();
    static_cast<ISingleton&>(made).OnSingletonInit();
    return made;
  }
};

/// A component on a persistent object of its own, unless a scene places one.
template <class T>
class SingletonComponent : public Component, public ISingleton {
 public:
  static Ref<T> Instance() {
    Ref<T>& mInstance = ProcessState<Record>();
    if (!mInstance) mInstance = SingletonCreator::CreateSingletonComponent<T>();
    return mInstance;
  }

 private:
  struct Record : Ref<T> {};
};

/// A plain object that lives until `Dispose`.
template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    const std::lock_guard lock(mLock);
    std::unique_ptr<T>& mInstance = ProcessState<Record>();
    if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
    return *mInstance;
  }

  /// Frees the instance; the next use makes a new one.
  static void Dispose() {
    const std::lock_guard lock(mLock);
    ProcessState<Record>().reset();
  }

 private:
  struct Record : std::unique_ptr<T> {};
  static inline std::recursive_mutex mLock;
};

}  // namespace vandrel
