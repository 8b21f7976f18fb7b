#pragma once

#include "vehicles/dashel/base_controller.h"
#include "vehicles/dashel/race/camera_controller.h"

namespace vandrel {

class Button;

}  // namespace vandrel

namespace vandrel::inline Brinmark::Dashel {

/// A showroom: one of the scene's vehicles at a time, seen through one of its cameras.
class DemonstratorManager : public Component {
 public:
  bool ShowGui = true;
  bool FindCamerasInScene = true;
  Refs<CameraController> Cameras;
  bool FindVehiclesInScene = true;
  Refs<BaseController> Vehicles;
  /// Each is shown only while it would do something.
  Ref<Button> ChangeCameraButton, ResetVehicleButton, ChangeVehicleButton;

 private:
  void OnStart() override;
  void OnFrame() override;
  void HideUI();
  void ChangeVehicle();
  void RefreshCamera();

  int _wantedCameraIndex = 0, _wantedVehicleIndex = 0;
  int _currentCameraIndex = -1, _currentVehicleIndex = -1;
};

}  // namespace vandrel::inline Brinmark::Dashel
