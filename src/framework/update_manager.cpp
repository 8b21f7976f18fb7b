/*
 * Keeps registered components in one list per update order and calls their hooks in that order. A
 * new one waits in `addList` until `OnFrame` files it, and a removed one leaves a null slot that
 * `OnFrame` later sweeps out. In between, the lists keep their indices, which `Step` relies on.
 */
#include "framework/update_manager.h"

#include "engine/core/enum.h"

namespace vandrel {

void UpdateManager::AddUpdatable(Ref<IUpdatable> updatable) {
  if (const auto manager = Instance(); manager && updatable) manager->addUpdatable(updatable);
}

void UpdateManager::RemoveUpdatable(Ref<IUpdatable> updatable) {
  if (const auto manager = Instance(); manager && updatable) manager->removeUpdatable(updatable);
}

void UpdateManager::removeUpdatable(Ref<IUpdatable> updatable) {
  // One that is disabled before it was filed must leave the queue, or it would be stepped while
  // disabled.
  if (const auto pending = std::ranges::find(addList, updatable); pending != addList.end()) addList.erase(pending);
  // Has to be the order it was filed under, or its slot is not found.
  const int order = updatable->UpdateOrder();
  Refs<IUpdatable>& list = container.at(order);
  if (const auto slot = std::ranges::find(list, updatable); slot != list.end()) *slot = nullptr;
  if (std::ranges::find(removedOrder, order) == removedOrder.end()) removedOrder.push_back(order);
}

void UpdateManager::ClearList() {
  for (int order = 0; order < ToInt(UpdateOrder::Max); ++order) {
    if (order != ToInt(UpdateOrder::Order1)) container[order].clear();
  }
}

void UpdateManager::OnFrame() {
  Step(&IUpdatable::UpdateMe);
  // Filed after the step, so a component added during this pass gets its first `UpdateMe` in the
  // next frame. Those that died while waiting are dropped.
  for (const Ref<IUpdatable>& added : std::exchange(addList, {})) {
    if (added) Guarded(added.Owner(), [&] { container.at(added->UpdateOrder()).push_back(added); });
  }
  for (int order : removedOrder) std::erase(container[order], nullptr);
  removedOrder.clear();
}

void UpdateManager::Step(void (IUpdatable::*hook)()) {
  for (int order = ToInt(UpdateOrder::OrderStart); order < ToInt(UpdateOrder::Static); ++order) {
    // A hook may clear the list, so its size is read again each time.
    for (size_t i = 0; i < container[order].size(); ++i) {
      // Copied out, because the hook may empty the slot or clear the list while it runs.
      const Ref<IUpdatable> entry = container[order][i];
      if (IUpdatable* updatable = entry.Get()) Guarded(entry.Owner(), [&] { (updatable->*hook)(); });
    }
  }
}

}  // namespace vandrel
