#pragma once

namespace vandrel {

class PoolManager {
 public:
  static void Initialize() {}  // TODO: start the scene's pools.
};

}  // namespace vandrel
