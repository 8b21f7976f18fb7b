#pragma once

#include "framework/update_from_ex.h"

namespace vandrel {

class CameraBrain;

/// On the main camera: keeps its cinematic brain on for a cut-scene, and for a while after anything asks for it. The
/// static operations do nothing when the main camera has none.
class CameraBrainChanger : public UpdateFromEx {
 public:
  static constexpr float CHANGE_TIME = 3;

  static void EnableCameraBrain();
  static void EnableCameraBrainOnTimeline();
  static void DisableCameraBrainOnTimeline();

  void UpdateMe() override;

 private:
  static Ref<CameraBrainChanger> OnMainCamera();
  void OnWake() override;
  void SwitchOff();

  Ref<CameraBrain> cameraBrain;
  /// Game time since the last request.
  float _time = 0;
  bool _isEnableTimeline = false;
  bool _isFinishedTimeline = false;
};

}  // namespace vandrel
