#pragma once

#include "framework/singleton_behaviour.h"

namespace vandrel {

class Animator;
class Slider;

/// The loading scene's manager: loads the scene that `SceneChanger` named, and swings the bar meanwhile.
class LoadSceneAcync : public SingletonBehaviour<LoadSceneAcync> {
 public:
  /// One second long; it is held at the moment that matches the bar.
  static constexpr char kPictureState[] = "Deer Image Neck Long";

  static bool IsLoading() { return static_cast<bool>(Instance()); }

  Ref<Slider> loadSlider;
  Ref<Animator> animator;
  /// The notice that the publisher's `ShowContact` flag asks for.
  Ref<Object> Warning;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void Initialize();
  void ShowBar();

  std::string sceneName;
  float sliderValue = 0;
  bool silderReverce = false;
};

}  // namespace vandrel
