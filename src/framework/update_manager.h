#pragma once

#include <array>

#include "framework/singleton_behaviour.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Steps the managed components list by list. Additions wait for the end of the frame pass and removals only empty a
/// slot, so both are safe from inside a hook.
class UpdateManager : public SingletonBehaviour<UpdateManager> {
 public:
  /// Both do nothing for null, or when there is no manager.
  static void AddUpdatable(Ref<IUpdatable> updatable);
  static void RemoveUpdatable(Ref<IUpdatable> updatable);

  /// Empties every list but `Order1`. Pending registrations stay.
  void ClearList();

 private:
  void OnFrame() override;
  void OnPhysicsStep() override { Step(&IUpdatable::FixedUpdateMe); }
  void OnLateFrame() override { Step(&IUpdatable::LateUpdateMe); }

  void addUpdatable(Ref<IUpdatable> updatable) { addList.push_back(updatable); }
  void removeUpdatable(Ref<IUpdatable> updatable);
  void Step(void (IUpdatable::*hook)());

  std::array<Refs<IUpdatable>, static_cast<size_t>(UpdateOrder::Max)> container;
  Refs<IUpdatable> addList;
  /// The lists that have emptied slots.
  std::vector<int> removedOrder;
};

}  // namespace vandrel
