#pragma once

#include "framework/data/constant_scriptable.h"
#include "framework/data/deer_attack_data_scriptable.h"
#include "framework/data/effect_data_scriptable.h"
#include "framework/data/enemy_data_scriptable.h"
#include "framework/data/tv_man_data.h"
#include "framework/data/vandrel_setting_scriptable.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The tuning tables, which play never changes. The getters throw when there is no manager.
class DataAssetManager : public SingletonBehaviour<DataAssetManager> {
 public:
  static const VANDRELSettingScriptable& VANDRELSetting() { return Instance()->vandrelSetting; }
  static const DeerAttackDataScriptable& DeerAttackData() { return Instance()->deerAttackData; }
  static const EnemyDataScriptable& EnemyData() { return Instance()->enemyData; }
  static const EffectDataScriptable& EffectData() { return Instance()->effectData; }
  static const ConstantScriptable& Constant() { return Instance()->constant; }
  static const vandrel::TVManData& TVManData() { return Instance()->tvManData; }

  /// Fills every table from assets/data; a bad one throws `FatalError`. A test may set the fields instead.
  void ReadTables();

  VANDRELSettingScriptable vandrelSetting;
  DeerAttackDataScriptable deerAttackData;
  EnemyDataScriptable enemyData;
  EffectDataScriptable effectData;
  ConstantScriptable constant;
  vandrel::TVManData tvManData;
};

}  // namespace vandrel
