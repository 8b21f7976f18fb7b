/*
 * Recycles objects by moving them between two queues. `Shelve` is the one way into `freeObjects`:
 * it deactivates an object and resets it under the holder. `GetObject` takes from the front and
 * `ReturnObject` shelves at the back, so the object that has rested longest goes out next.
 */
#include "combat/pools/pool_data.h"

#include "combat/pools/loader.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace vandrel {
namespace {

bool IsKept(const Ref<Component>& component) {
  return component.As<MeshRenderer>() || component.As<ParticleSystem>() || component.As<RigidBody>();
}

}  // namespace

bool PoolData::Initialize(const std::string& aPath, const std::string& aTemplateName, int anAmount,
                          Object& poolHolder) {
  templateName = aTemplateName;
  source = Loader::LoadInstance(aPath + aTemplateName + "_Prefab");
  if (!source) return false;

  holder = poolHolder.AddChild(aTemplateName + "_Pool");
  holder->SetActive(false);
  // The loaded source is itself the first free object, so an amount of 3 makes two copies, and 0
  // still leaves one object. `Shelve` needs the holder created above.
  Shelve(*source);
  for (int i = 1; i < anAmount; ++i) CreateObject(*source);
  return true;
}

void PoolData::CreateObject(const Object& original) {
  lastClone = original.Source().Instantiate({.parent = holder});
  lastClone->SetName(original.Name());
  Shelve(*lastClone);
}

Ref<Object> PoolData::GetObject() {
  // One in use may have gone with whatever it was stuck to.
  std::erase_if(inUseObjects, [](const Ref<Object>& object) { return !object || object->IsDestroyed(); });
  if (freeObjects.empty()) {
    if (allowNew && source) {
      CreateObject(*source);
    } else if (forceReturn && !inUseObjects.empty()) {
      // Taking back the oldest shelves it, so the free list has an entry again for the code below.
      ReturnObject(*inUseObjects.front());
    } else {
      return nullptr;
    }
  }

  const Ref<Object> object = freeObjects.front();
  freeObjects.pop_front();
  inUseObjects.push_back(object);
  // Leaves the inactive holder before being activated.
  object->SetParent(nullptr);
  object->SetActive(true);
  return object;
}

void PoolData::ReturnObject(Object& object) {
  // Keeps an object from being queued twice, which would hand it to two users.
  if (std::ranges::find(freeObjects, Ref(object)) != freeObjects.end()) return;
  std::erase(inUseObjects, Ref(object));
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (!IsKept(component)) component->Destroy();
  }
  Shelve(object);
}

void PoolData::Destroy() {
  // Walks a copy, because `ReturnObject` erases from `inUseObjects`. Afterwards the objects in use
  // are under the holder again when it is destroyed.
  for (const Ref<Object>& object : Refs<Object>(inUseObjects.rbegin(), inUseObjects.rend())) {
    if (object) ReturnObject(*object);
  }
  if (holder) holder->Destroy();
  freeObjects.clear();
  inUseObjects.clear();
}

void PoolData::Shelve(Object& object) {
  object.SetActive(false);
  TransformExtensions::ResetToParent(object, *holder);
  freeObjects.push_back(object);
}

}  // namespace vandrel
