#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Tells the zone manager which zone the player stands in.
class VZoneChecker : public UpdateFromEx {
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Keeps the music loud while the police are about, and lets it fade when they have not been for a while.
class VEnemyChecker : public UpdateFromEx {
 public:
  float waitTime = 20;

  float RemainTime() const { return waitTime - (Time::Now() - lastEnemyInTime); }
  /// The police have come near, or an enemy has been hit.
  void EnemyIn();
  void BGMChanged();

  void OnEnable() override;
  void OnDisable() override;
  void UpdateMe() override;

 private:
  void OnTriggerEnter(Collider& other) override;

  float lastEnemyInTime = 0;
  bool canFadeBGM = true;
};

}  // namespace vandrel
