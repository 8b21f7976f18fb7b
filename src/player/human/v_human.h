#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

/// The human form's body.
class VHuman : public UpdateFromEx {
 public:
  void Greet() {}  // TODO: wave.
  void Dance() {}  // TODO: dance.

  /// A gesture is playing.
  bool IsPlayingAnim = false;

  void Activate(bool activate) {}  // TODO: switch its movement on or off.
  void Attack() {}                 // TODO: punch, or swing what it holds.
};

}  // namespace vandrel
