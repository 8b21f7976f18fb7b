/*
 * Builds scenes from registered recipes and replaces them when a queued load falls due. Request
 * puts a load in `pending`, and FinishLoads carries the loads out in the order of asking. A single
 * load first empties and drops the loaded scenes; then the recipe runs as one wake group, and only
 * afterwards do the listeners and the SceneLoad learn of it. The functions in Scenes pass
 * everything on to one SceneLoader per process state.
 */
#include "engine/core/scene.h"

#include "engine/core/clock.h"
#include "engine/core/lifecycle.h"
#include "engine/core/process_state.h"
#include "engine/core/registry.h"
#include "engine/core/scene_loader.h"

namespace vandrel {
namespace {

using Recipes = Registry<std::function<void(Scene&)>, SceneRecipe>;

SceneLoader& Loader() { return ProcessState<SceneLoader>(); }

void RequireRecipe(std::string_view name) {
  if (!Scenes::Exists(name)) throw std::out_of_range(fmt::format("there is no scene \"{}\"", name));
}

}  // namespace

Object& Scene::Create(std::string objectName, Vec3 position, Quat rotation) {
  Object& object = *new Object(std::move(objectName));
  object.AttachTo(std::unique_ptr<Object>(&object), nullptr, *this);
  object.active = true;
  object.SetLocal(position, rotation, kOne);
  return object;
}

Refs<Object> Scene::Roots() const {
  Refs<Object> list;
  for (const auto& root : roots) list.emplace_back(*root);
  return list;
}

SceneRecipe::SceneRecipe(const std::string& name, std::function<void(Scene&)> recipe) {
  Recipes::Add(name, std::move(recipe));
}

void SceneLoader::Launch(const std::string& name, const std::function<void()>& beforeBuilding) {
  if (!name.empty()) RequireRecipe(name);
  Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(name));
  // The scene is already in `loaded`, so Scenes::Active answers for whatever this callback makes.
  beforeBuilding();
  if (!name.empty()) Build(scene, LoadMode::Single);
}

SceneLoad SceneLoader::Request(std::string_view name, LoadMode mode, int frames) {
  RequireRecipe(name);
  pending.push_back({std::string(name), mode, Time::FrameCount() + frames, std::make_shared<bool>(false)});
  return SceneLoad(pending.back().done);
}

void SceneLoader::FinishLoads() {
  // Tests only the front, which keeps the order: after a LoadAsync in frame 10, due at 12, a Load
  // in the same frame, due at 11, also waits until 12.
  while (!pending.empty() && pending.front().dueFrame <= Time::FrameCount()) {
    // Taken out of the queue before building, since a recipe or a listener may call Request and
    // change `pending`.
    const Pending load = std::move(pending.front());
    pending.pop_front();
    if (load.mode == LoadMode::Single) {
      // Last hooks run here, while `loaded` still has its scenes; after the clear, Scenes::Active
      // would throw.
      EmptyScenes(false);
      loaded.clear();
      ProcessState<Clock>().sceneLoadedAt = ProcessState<Clock>().game;
    }
    Build(*loaded.emplace_back(std::make_unique<Scene>(load.name)), load.mode);
    *load.done = true;
  }
}

void SceneLoader::UnloadAll() {
  EmptyScenes(false);
  EmptyScenes(true);
}

void SceneLoader::Build(Scene& scene, LoadMode mode) {
  WakeTogether([&] {
    building = &scene;
    Guarded(&scene, [&] { (*Recipes::Find(scene.Name()))(scene); });
    building = nullptr;
  });
  sceneLoaded(scene, mode);
}

void SceneLoader::EmptyScenes(bool persistentToo) {
  // Again until nothing is left, since last hooks can make new objects.
  for (bool found = true; found;) {
    found = false;
    for (const Ref<Scene>& scene : Scenes::All()) {
      if (scene.Get() == &persistent && !persistentToo) continue;
      for (const Ref<Object>& root : scene->Roots()) {
        root->Destroy();
        found = true;
      }
    }
    // Takes the destroyed roots out of their scenes, without which the loop would find them again
    // and never end.
    Lifecycle::Current().FreeDestroyed();
  }
}

// A single load clears `loaded` before adding its scene, so that scene is at the front and
// additive ones follow.
Scene& Scenes::Active() { return *Loader().loaded.at(0); }
Scene& Scenes::Persistent() { return Loader().persistent; }
Scene& Scenes::ForNewObjects() { return Loader().building ? *Loader().building : Active(); }

Refs<Scene> Scenes::All() {
  Refs<Scene> scenes;
  for (const auto& scene : Loader().loaded) scenes.emplace_back(*scene);
  scenes.emplace_back(Persistent());
  return scenes;
}

bool Scenes::Exists(std::string_view name) { return Recipes::Find(name) != nullptr; }
std::vector<std::string> Scenes::Names() { return Recipes::Names(); }
SceneLoad Scenes::Load(std::string_view name, LoadMode mode) { return Loader().Request(name, mode, 1); }
SceneLoad Scenes::LoadAsync(std::string_view name, LoadMode mode) { return Loader().Request(name, mode, 2); }
Event<Scene&, LoadMode>& Scenes::Loaded() { return Loader().sceneLoaded; }

}  // namespace vandrel
