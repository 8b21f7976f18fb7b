#pragma once

#include <map>

#include "combat/pools/pool_data.h"

namespace vandrel {

/// Holds a scene's pools, so that they go with it.
class PoolVisualizer : public Component {
 public:
  /// In the order they were made. Of two with one name, the later counts.
  std::vector<std::shared_ptr<PoolData>> allPoolData;
  std::map<std::string, std::shared_ptr<PoolData>, std::less<>> availablePools;
  /// Logs each request for a pool that does not exist.
  bool debug = false;
};

/// The named pools of the play scene.
class PoolManager {
 public:
  /// Starts with no pools.
  static void Initialize();
  /// From the template `aPath` + `aTemplateName` + "_Prefab"; null when there is none.
  static std::shared_ptr<PoolData> CreatePool(const std::string& aPath, const std::string& aTemplateName, int anAmount);
  static bool DoesPoolExist(std::string_view name);
  /// Null without such a pool.
  static Ref<Object> GetObjectFromPool(std::string_view name);
  /// From the pool or, without one, a fresh object from its template in the folder `aPath`.
  static Ref<Object> GetOrLoad(const std::string& aPath, const std::string& name);
  /// Destroys the object when there is no such pool.
  static void ReturnObjectToPool(std::string_view name, Object& object);
  /// Destroys every pool.
  static void Reset();
};

}  // namespace vandrel
