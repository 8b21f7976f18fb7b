/*
 * Puts the save manager on an object that outlives scene changes, and readies its back-end.
 */
#include "framework/save/save_data_manager.h"

namespace vandrel {

void SaveDataManager::CreateSaveDataManager() {
  Object& holder = Object::Create("SaveDataManager");
  holder.Add<SaveDataManager>();
  holder.KeepAcrossScenes();
}

void SaveDataManager::Initialize() {
  // A back-end that is already set is kept.
  if (!saveImpl) saveImpl = std::make_unique<SaveImplPC>();
  saveImpl->Initialize();
}

}  // namespace vandrel
