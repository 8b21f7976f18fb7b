#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The root of the managers that outlive scene changes.
class ManagerContainer : public SingletonBehaviour<ManagerContainer> {
 public:
  static constexpr char kTemplatePath[] = "Prefabs/ManagerContainer (DontDestroy)";

  /// Prepares the save facade and writes the save version.
  void CheckBug();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnApplicationQuit() override;
};

/// Makes the container, once for the process.
class SpawnManagerContainer {
 public:
  /// Runs at launch. When the first scene is the loading scene, that one makes the container.
  static void Init();
  static void LoadManagerContainer();

 private:
  bool s_created = false;
};

}  // namespace vandrel
