#pragma once

// Read-outs. Each writes the `Text` on its own object.

#include "framework/update_from_ex.h"

namespace vandrel {

class VEnemyChecker;

class FPSUI : public UpdateFromEx {
 public:
  FPSUI() : UpdateFromEx(UpdateOrder::Order1) {}
  void UpdateMe() override;

 private:
  int frameCount = 0;
  float lastTime = 0;
};

class ScreenSizeUIText : public UpdateFromEx {
 public:
  void UpdateMe() override;
};

class EnemyCounter : public UpdateFromEx {
 public:
  void UpdateMe() override;
};

/// How long the battle music has left without police nearby. It removes itself where there is no player.
class BGMVolumeTimeUI : public UpdateFromEx {
 public:
  void UpdateMe() override;

 private:
  void OnWake() override;

  Ref<VEnemyChecker> checker;
};

class VersionText : public Component {
 private:
  void OnWake() override;
};

}  // namespace vandrel
