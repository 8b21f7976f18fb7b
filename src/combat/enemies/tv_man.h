#pragma once

#include "combat/enemies/enemy_controller.h"

namespace vandrel {

class Renderer;

/// A person with a television for a head, who flips through the channels and speaks with their voices.
class TVMan : public EnemyController {
 public:
  static constexpr int kScreenSlot = 1;

  TVMan() : EnemyController(UpdateOrder::Order2) {}

  Ref<Renderer> tvMeshRenderer;
  int currentTVIndex = 0;

  void Initialize();
  /// Shows static for a moment, then the next channel or any.
  Routine ChangeTV(bool isRandom);
  void PlayVoice() const;

  using EnemyController::GetDamage;
  void GetDamage(float damage) override;
  void UpdateMe() override;

 private:
  float lastChangedTime = 0;
  bool isInitialized = false;
};

}  // namespace vandrel
