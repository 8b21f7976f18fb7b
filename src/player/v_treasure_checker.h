#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// Knows which treasure chest the player stands at, and offers to open it. It is on the player's hit box.
class VTreasureChecker : public UpdateFromEx {
 public:
  /// The trigger of the chest that the player is at, and of the last one, which is remembered after leaving it.
  Ref<Object> currentTreasureTriggerObj;
  Ref<Object> lastTreasureTriggerObj;

  /// Whether the press was used.
  bool GetButtonDown_Mount() { return TreasureCheck(); }
  /// Pauses under the treasure popup if a chest can be opened, and answers whether it did.
  bool TreasureCheck();
  bool CanGetTreasure() const;
  /// Turns the last chest into a weapon; if there was none, the weapon appears at the camera.
  void TreasureOpen();

  void UpdateMe() override;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace vandrel
