#pragma once

#include "engine/core/component.h"
#include "framework/update_order.h"

namespace vandrel {

class IUpdateOrder {
 public:
  /// The number of a `vandrel::UpdateOrder`. It must not change while the object is registered.
  virtual int UpdateOrder() const = 0;
  virtual void SetUpdateOrder(int value) = 0;

 protected:
  ~IUpdateOrder() = default;
};

/// What the `UpdateManager` steps.
class IUpdatable : public IUpdateOrder {
 public:
  virtual void UpdateMe() = 0;
  virtual void FixedUpdateMe() = 0;
  virtual void LateUpdateMe() = 0;

 protected:
  ~IUpdatable() = default;
};

/// A component that the `UpdateManager` steps while it is enabled, and that freezes during a scene change. An override
/// of `OnEnable` or `OnDisable` calls this one first.
///
///     VAttack() : UpdateFromEx(UpdateOrder::Order2) {}
class UpdateFromEx : public Component, public IUpdatable {
 public:
  explicit UpdateFromEx(vandrel::UpdateOrder list = UpdateOrder::Order0) : order(static_cast<int>(list)) {}

  int UpdateOrder() const override { return order; }
  void SetUpdateOrder(int value) override { order = value; }

  void OnEnable() override;
  void OnDisable() override;
  void UpdateMe() override {}
  void FixedUpdateMe() override {}
  void LateUpdateMe() override {}

 private:
  int order;
};

/// Any component can hold maps, so those that do need no base of their own.
using UpdateFromExSerialized = UpdateFromEx;

}  // namespace vandrel
