#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Starts the credits' music and sorts their lines by object name, but for the opening ones and the last.
class CreditsSort : public Component {
 public:
  Ref<Object> targetParent;
  /// How many lines at the top stay where they are.
  int startIndex = 0;

  void Initialize();

 private:
  void OnWake() override;
};

}  // namespace vandrel
