#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// Routes the buttons to the player's parts.
class VInputManager : public SingletonBehaviour<VInputManager> {
 public:
  static void InputStopMoment() {}  // TODO: switch the player's input off for 0.1 s of real time.

  // The death panel's buttons.
  void PressedRetryButton() {}        // TODO: forget the equipment, show an ad and reload the scene.
  void PressedRetryButton_WithW() {}  // TODO: offer the ad that keeps the equipment.
  void PressedTitleButton() {}        // TODO: forget the equipment and show an ad.
};

}  // namespace vandrel
