#pragma once

namespace vandrel {

class ImpactManager {
 public:
  static void Initialize() {}  // TODO: fill the pools of impact effects.
};

}  // namespace vandrel
