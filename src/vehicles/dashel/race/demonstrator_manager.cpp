/*
 * Shows one vehicle through one camera and switches between them. The button handlers only change
 * a wanted index; OnFrame compares it with the current one and does the switch. A current index of
 * -1 means nothing has been shown yet, which is what triggers the first switch.
 */
#include "vehicles/dashel/race/demonstrator_manager.h"

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/ui/widgets/button.h"

namespace vandrel::inline Brinmark::Dashel {

void DemonstratorManager::OnStart() {
  HideUI();
  if (FindCamerasInScene) {
    Cameras = FindAll<CameraController>();
    if (Cameras.empty())
      Log("No Cameras found in the scene. Please add at least one active Gameobject with a CameraController "
          "component.");
    for (const auto& camera : Cameras) camera->object.SetActive(false);
    // The last camera found comes up first. With none found this is -1, equal to the current
    // index, so OnFrame sees no change.
    _wantedCameraIndex = static_cast<int>(Cameras.size()) - 1;
  }
  if (FindVehiclesInScene) {
    Vehicles = FindAll<BaseController>();
    if (Vehicles.empty())
      Log("No Vehicle found in the scene. Please add at least one active Gameobject with a BaseController component.");
    for (const auto& vehicle : Vehicles) vehicle->object.SetActive(false);
  }
  ChangeCameraButton->clicked.Add(*this,
                                  [this] { _wantedCameraIndex = (_wantedCameraIndex + 1) % std::ssize(Cameras); });
  ResetVehicleButton->clicked.Add(*this, [this] { Vehicles.at(_currentVehicleIndex)->Respawn(); });
  ChangeVehicleButton->clicked.Add(*this,
                                   [this] { _wantedVehicleIndex = (_wantedVehicleIndex + 1) % std::ssize(Vehicles); });
}

void DemonstratorManager::HideUI() {
  if (const auto ui = FindNamed("UI")) ui->SetActive(false);
}

void DemonstratorManager::OnFrame() {
  if (_wantedVehicleIndex != _currentVehicleIndex && !Vehicles.empty()) ChangeVehicle();
  // ChangeVehicle has already refreshed the camera and matched the indices, so this acts only when
  // the camera alone has changed.
  if (_wantedCameraIndex != _currentCameraIndex) RefreshCamera();
  ChangeCameraButton->object.SetActive(ShowGui && Cameras.size() > 1);
  ResetVehicleButton->object.SetActive(ShowGui && _currentVehicleIndex >= 0);
  ChangeVehicleButton->object.SetActive(ShowGui && Vehicles.size() > 1);
}

// Old and new vehicle both use controller id 0, so the old one's controls are disabled before the
// new one's are enabled. The camera comes last, as it needs the new vehicle as its target.
void DemonstratorManager::ChangeVehicle() {
  if (_currentVehicleIndex >= 0) {
    Vehicles[_currentVehicleIndex]->DisableControls(0);
    Vehicles[_currentVehicleIndex]->object.SetActive(false);
  }
  _currentVehicleIndex = _wantedVehicleIndex;
  Vehicles[_currentVehicleIndex]->object.SetActive(true);
  Vehicles[_currentVehicleIndex]->EnableControls(0);
  RefreshCamera();
}

void DemonstratorManager::RefreshCamera() {
  if (Cameras.empty()) return;
  if (_currentCameraIndex >= 0) Cameras[_currentCameraIndex]->object.SetActive(false);
  _currentCameraIndex = _wantedCameraIndex;
  CameraController& camera = *Cameras[_currentCameraIndex];
  camera.object.SetActive(true);
  if (_currentVehicleIndex >= 0) camera.HumanPlayers = {Vehicles[_currentVehicleIndex]->object};
  // Must follow the assignment above, because the camera keeps its own copy of the targets.
  camera.RefreshTargets();
}

}  // namespace vandrel::inline Brinmark::Dashel
