#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Shows `notice` while saving is off because a saved file could not be read, so that the player knows before playing
/// that this run will not be kept.
class SavingOffNotice : public Component {
 public:
  Ref<Object> notice;

  /// Whether the save file, the preferences or the key-value file could not be read, and so is not written to.
  static bool SavingIsOff();

 private:
  void OnStart() override;
};

}  // namespace vandrel
