#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Letterboxes its camera to the shape of a portrait design, then removes itself.
class CameraAspectComponents : public Component {
 public:
  float _sizeH = 1136;
  float _sizeW = 640;

 private:
  void OnWake() override;
};

/// Widens its orthographic camera's view on a screen that is narrower than the design.
class CameraAspectComponents2 : public Component {
 public:
  float MaxDesignHeight = 1136;
  float MaxDesignWidth = 640;
  float DesignRatioW = 9;
  float DesignRatioH = 16;
  float DefaultOrthographicSize = 5;

 private:
  void OnWake() override;
};

}  // namespace vandrel
