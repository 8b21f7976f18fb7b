#pragma once

#include "engine/core/find.h"
#include "engine/core/type_name.h"

namespace vandrel {

/// A component with a set-up step that runs at most once.
class BehaviourWithInit : public Component {
 public:
  void InitIfNeeded() {
    if (_isInitialized) return;
    Init();
    _isInitialized = true;
  }

 protected:
  virtual void Init() {}

 private:
  bool _isInitialized = false;
};

using SerializedBehaviourWithInit = BehaviourWithInit;

/// A manager that a scene places once. A second one destroys its own object. An override of `OnWake` calls this one.
template <class T>
class SingletonBehaviour : public BehaviourWithInit {
 public:
  /// Null when no loaded scene has one.
  static Ref<T> Instance() {
    Ref<T>& _instance = Recorded();
    if (!_instance && (_instance = Find<T>())) _instance->InitIfNeeded();
    return _instance;
  }
  static void SetInstance(Ref<T> instance) { Recorded() = instance; }

  void OnWake() override {
    T& self = static_cast<T&>(*this);
    if (!Recorded()) SetInstance(self);
    if (Recorded().Get() != &self) DestroyDuplicate();
  }

 protected:
  virtual void DestroyDuplicate() { object.Destroy(); }

 private:
  struct Record : Ref<T> {};
  static Ref<T>& Recorded() { return ProcessState<Record>(); }
};

/// The same, but a duplicate says so in the log.
template <class T>
class SingletonSerializedBehaviour : public SingletonBehaviour<T> {
 private:
  void DestroyDuplicate() override {
    Log("{} is duplicated", TypeName(typeid(T)));
    SingletonBehaviour<T>::DestroyDuplicate();
  }
};

/// A manager that is found or else made on first use, and survives scene loads.
template <class T>
class InstantiateSingletonBehaviour : public Component {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = ProcessState<Record>().instance;
    if (!instance) instance = Find<T>();
    if (!instance) instance = Object::Create(TypeName(typeid(T))).Add<T>();
    return instance;
  }

  void OnWake() override {
    Ref<T>& instance = ProcessState<Record>().instance;
    if (!instance) instance = static_cast<T&>(*this);
    instance.Get() == this ? object.KeepAcrossScenes() : object.Destroy();
  }

 private:
  struct Record {
    Ref<T> instance;
  };
};

}  // namespace vandrel
