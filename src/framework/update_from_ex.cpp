/*
 * Ties a component's registration with the `UpdateManager` to its enabled state.
 */
#include "framework/update_from_ex.h"

#include "framework/update_manager.h"

namespace vandrel {

void UpdateFromEx::OnEnable() { UpdateManager::AddUpdatable(this); }
void UpdateFromEx::OnDisable() { UpdateManager::RemoveUpdatable(this); }

}  // namespace vandrel
