#pragma once

#include <deque>

#include "engine/core/scene.h"

namespace vandrel {

/// Owns the loaded scenes and the loads that are waiting. Internal to the engine's core.
class SceneLoader {
 public:
  /// Makes `name` the active scene, lets `beforeBuilding` run, then builds it. An empty name is an empty scene.
  void Launch(const std::string& name, const std::function<void()>& beforeBuilding);
  SceneLoad Request(std::string_view name, LoadMode mode, int frames);
  void FinishLoads();
  /// Destroys the scenes' objects, then the persistent ones.
  void UnloadAll();

  std::vector<std::unique_ptr<Scene>> loaded;
  Scene persistent{"Persistent"};
  Scene* building = nullptr;
  Event<Scene&, LoadMode> sceneLoaded;

 private:
  struct Pending {
    std::string name;
    LoadMode mode;
    int64_t dueFrame;
    std::shared_ptr<bool> done;
  };

  void Build(Scene& scene, LoadMode mode);
  void EmptyScenes(bool persistentToo);

  std::deque<Pending> pending;
};

}  // namespace vandrel
