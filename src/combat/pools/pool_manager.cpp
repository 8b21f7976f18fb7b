/*
 * Finds pools by name and forwards requests to them, with a fallback when there is none: loading,
 * destroying or null. The pools belong to a `PoolVisualizer` component in the scene, and the
 * process state holds only a reference to it. `Initialize` must run before `CreatePool`, while
 * lookups and `Reset` also cope without it.
 */
#include "combat/pools/pool_manager.h"

#include <ranges>

#include "combat/pools/loader.h"
#include "engine/core/find.h"

namespace vandrel {
namespace {

constexpr char kHolderName[] = "Pools";

struct CurrentPools {
  Ref<PoolVisualizer> poolVisualizer;
};

Ref<PoolVisualizer>& Pools() { return ProcessState<CurrentPools>().poolVisualizer; }

bool IsDebugging() { return Pools() && Pools()->debug; }

PoolData* FindPool(std::string_view name) {
  if (!Pools()) return nullptr;
  const auto found = Pools()->availablePools.find(name);
  return found == Pools()->availablePools.end() ? nullptr : found->second.get();
}

}  // namespace

void PoolManager::Initialize() {
  const Ref<Object> poolHolder = FindNamed(kHolderName);
  // Reuses an object named "Pools" if there is one, but adds a new, empty component to it either
  // way.
  Pools() = (poolHolder ? *poolHolder : Object::Create(kHolderName)).Add<PoolVisualizer>();
}

std::shared_ptr<PoolData> PoolManager::CreatePool(const std::string& aPath, const std::string& aTemplateName,
                                                  int anAmount) {
  const auto pool = std::make_shared<PoolData>();
  if (!pool->Initialize(aPath, aTemplateName, anAmount, Pools()->object)) return nullptr;
  // A second pool of the same name replaces the first for lookups. The first stays in
  // `allPoolData`, so `Reset` still destroys it.
  Pools()->availablePools[aTemplateName] = pool;
  Pools()->allPoolData.push_back(pool);
  return pool;
}

bool PoolManager::DoesPoolExist(std::string_view name) { return FindPool(name) != nullptr; }

Ref<Object> PoolManager::GetObjectFromPool(std::string_view name) {
  if (PoolData* pool = FindPool(name)) return pool->GetObject();
  if (IsDebugging()) {
    Log("[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with this name: {}", name);
  }
  return nullptr;
}

Ref<Object> PoolManager::GetOrLoad(const std::string& aPath, const std::string& name) {
  // The fallback depends on the pool's existence, not on its stock: an exhausted pool that may
  // neither grow nor take back gives null. For the folder "Props/" and the name "Rock", the
  // template is "Props/Rock_Prefab".
  return DoesPoolExist(name) ? GetObjectFromPool(name) : Loader::LoadInstance(aPath + name + "_Prefab");
}

void PoolManager::ReturnObjectToPool(std::string_view name, Object& object) {
  if (PoolData* pool = FindPool(name)) return pool->ReturnObject(object);
  if (IsDebugging()) {
    Log("[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with this name: {}"
        ". This object will be destroyed instead.",
        name);
  }
  object.Destroy();
}

void PoolManager::Reset() {
  if (!Pools()) return;
  // Newest first; the lists are cleared only after each pool has destroyed its objects.
  for (const auto& pool : std::views::reverse(Pools()->allPoolData)) pool->Destroy();
  Pools()->allPoolData.clear();
  Pools()->availablePools.clear();
}

}  // namespace vandrel
