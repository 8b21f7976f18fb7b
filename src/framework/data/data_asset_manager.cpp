/*
 * Loads the tuning tables one by one, then applies the debug switch.
 */
#include "framework/data/data_asset_manager.h"

#include "engine/render/debug_lines.h"
#include "engine/storage/assets.h"

namespace vandrel {

void DataAssetManager::ReadTables() {
  ReadAssetInto("data/switches.json", vandrelSetting);
  ReadAssetInto("data/attacks.json", deerAttackData);
  ReadAssetInto("data/enemies.json", enemyData);
  ReadAssetInto("data/effects.json", effectData);
  ReadAssetInto("data/constants.json", constant);
  ReadAssetInto("data/tv_man.json", tvManData);
  // A debug build's pictures are development views.
  DebugLines::SetShown(vandrelSetting.IsDebug);
}

}  // namespace vandrel
