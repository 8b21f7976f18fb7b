#pragma once

#include "engine/core/component.h"

namespace vandrel {

class EraseData : public Component {
 public:
  /// Deletes all of the player's data but the settings, without asking, and returns to the title.
  static void StaticEraseDataAll();
  void EraseDataAll() { StaticEraseDataAll(); }
};

}  // namespace vandrel
