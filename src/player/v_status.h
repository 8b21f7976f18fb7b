#pragma once

#include "framework/update_from_ex.h"
#include "packages/tween/tween.h"

namespace vandrel {

class ValueBar;

/// The player's health, which is never saved.
class VStatus : public UpdateFromEx {
 public:
  VStatus() : UpdateFromEx(UpdateOrder::Static) {}

  float DeerHP = 100;
  int MaxHP = 100;
  /// Divides every change of health.
  float Durability = 1;

  void ChangeHP(float change);
  /// Takes exactly 100.
  void KillDeer() { ChangeHP(Durability * -100); }
  /// For the battles that count health in hearts; it also heals fully.
  void ChangeHeartSize(int hearts);
  void DeerDie();

 private:
  void OnStart() override;
  Routine ThrowBody();

  Ref<ValueBar> hpBar;
  Vec3 hpBarOriginalScale;
  Tween punch;
};

}  // namespace vandrel
