#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

/// The loading scene's manager: loads the scene that `SceneChanger` named, and swings the bar meanwhile.
class LoadSceneAcync : public SingletonBehaviour<LoadSceneAcync> {
 public:
  static bool IsLoading() { return static_cast<bool>(Instance()); }

 private:
  void OnStart() override;
  void Initialize();

  std::string sceneName;
};

}  // namespace vandrel
