/*
 * Wipes the player's stored data in one go and then leaves for the title scene.
 */
#include "framework/save/erase_data.h"

#include "engine/storage/store.h"
#include "framework/save/save_data_manager.h"
#include "framework/scene_changer.h"
#include "framework/ui/settings/settings_manager.h"
#include "player/human/you_manager.h"
#include "world/steam_achievements.h"

namespace vandrel {

void EraseData::StaticEraseDataAll() {
  Log("セーブデータ全部消す。");
  SaveDataManager::Instance()->DeleteFile();
  Preferences().DeleteFile();
  SteamAchievements::DeleteData();
  YouManager::DeleteData();
  // Written after the save file is deleted; done earlier, the settings would be lost with it.
  SettingsManager::Save();
  SceneChanger::Load(SceneName::Title);
}

}  // namespace vandrel
