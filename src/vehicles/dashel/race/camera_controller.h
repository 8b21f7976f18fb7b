#pragma once

#include "engine/core/component.h"

namespace vandrel::inline Brinmark::Dashel {

/// Keeps its object looking at the middle of the racers: the humans, or the bots when there are none.
class CameraController : public Component {
 public:
  Refs<Object> HumanPlayers, BotPlayers;
  /// Until then it closes in slowly.
  bool GameHasStarted = true;
  /// Sits behind the first racer alone, and turns with it.
  bool IsSinglePlayerCamera = false;
  Vec3 Offset{0, 30, -25};

  /// Takes up the two lists, and jumps into place.
  void RefreshTargets();

 private:
  void OnLateFrame() override;
  void Follow(float share);

  Refs<Object> _targets;
};

}  // namespace vandrel::inline Brinmark::Dashel
