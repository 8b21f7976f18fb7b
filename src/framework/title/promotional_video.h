#pragma once

#include "engine/ui/text.h"
#include "framework/update_from_ex.h"

namespace vandrel {

/// Goes to the promotional video after a while without input.
class PVTimeChecker : public UpdateFromEx {
 public:
  /// In real seconds.
  float loadPVTime = 60;
  /// Optional.
  Ref<Text> pvRemainingTimeText;

  void UpdateMe() override;

 private:
  void OnWake() override { lastInputTime = Time::Real(); }

  float lastInputTime = 0;
  bool isSceneChanging = false;
};

/// Leaves the promotional video for the city on "Menu".
class PVScript : public Component {
 public:
  /// Whatever plays the video; it is stopped by deactivating it.
  Ref<Object> videoPlayer;

 private:
  void OnFrame() override;
};

}  // namespace vandrel
