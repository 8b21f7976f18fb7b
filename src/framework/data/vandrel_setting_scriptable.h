#pragma once

#include "player/v_attack_type.h"

namespace vandrel {

/// assets/data/switches.json: feature and debug switches.
struct VANDRELSettingScriptable {
  /// Lets the cut-scene tester run, and makes the pictures development views.
  bool IsDebug = false;
  bool IsPuppetOn = false;
  bool IsObiOn = false;
  VAttackType DeerAttackType = VAttackType::Other;
  /// Whether the HUD is shown.
  bool UIActive = true;
  // What the player starts each scene with.
  bool NoDamage = false;
  bool MaxPower = false;

  void Fields(auto& field) {
    field("IsDebug", IsDebug);
    field("IsPuppetOn", IsPuppetOn);
    field("IsObiOn", IsObiOn);
    field("DeerAttackType", DeerAttackType);
    field("UIActive", UIActive);
    field("NoDamage", NoDamage);
    field("MaxPower", MaxPower);
  }
};

}  // namespace vandrel
